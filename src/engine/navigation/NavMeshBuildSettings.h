#pragma once

namespace engine {

/// How a navigation mesh is baked: the one agent size every path is planned
/// for, and the voxel resolution. Distances in world units, angles in degrees.
struct NavMeshBuildSettings {
  float agentRadius = 0.4f;
  float agentHeight = 2.0f;
  /// The highest step an agent walks up.
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  /// Horizontal voxel size: finer follows obstacles closer, coarser bakes faster.
  float cellSize = 0.25f;
  float cellHeight = 0.1f;
  /// Walkable islands smaller than this (square units) are dropped.
  float minIslandArea = 1.0f;
};

}  // namespace engine
