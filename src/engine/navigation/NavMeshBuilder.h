#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshGeometry;

/// A baked navigation mesh, ready to load into a NavMesh.
struct NavMeshData {
  /// One Detour tile.
  std::vector<std::uint8_t> tile;
  /// What it was baked with.
  NavMeshBuildSettings settings;
};

/// A bake that could not produce a mesh; the message names the step and the cause.
class NavMeshBuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Bakes the walkable surface of `geometry` for agents of `settings` into one
/// Detour tile. Throws NavMeshBuildError when the settings are unusable, when
/// nothing is walkable, or when the level is too big for the cell size.
NavMeshData BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace engine
