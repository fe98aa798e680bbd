#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshGeometry;
struct NavMeshData;

/// A loaded navigation mesh and the queries on it. Queries reuse one search
/// state, so a mesh serves one thread (the main thread); they allocate nothing
/// beyond growing a path's own corner storage.
class NavMesh {
 public:
  /// Loads a baked mesh; throws NavMeshBuildError when the data is not one.
  explicit NavMesh(NavMeshData data);
  /// Bakes and loads; throws NavMeshBuildError (see BakeNavMesh).
  NavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
  ~NavMesh();
  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;

  const NavMeshBuildSettings& Settings() const;
  int PolygonCount() const;
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;

  /// The point of the mesh nearest to `point`, however far; empty only for a
  /// point that is not finite. Over a polygon the nearest point is the one
  /// straight below or above. From more than a million units off, the mesh
  /// point furthest out in the point's direction.
  std::optional<glm::vec3> SamplePosition(glm::vec3 point) const;
  /// The nearest mesh point inside the box of `halfExtents` around `point`;
  /// empty for a box of negative or NaN size.
  std::optional<glm::vec3> SamplePosition(glm::vec3 point, glm::vec3 halfExtents) const;

  /// Plans from the mesh point nearest to `from` to the one nearest to `to`,
  /// writing into `path` (its storage is reused).
  void CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const;
  NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
