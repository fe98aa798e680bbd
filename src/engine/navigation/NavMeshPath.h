#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class NavMeshPathStatus {
  /// Reaches the target (its nearest point on the mesh).
  Complete,
  /// The target cannot be reached; the path ends at the reachable point nearest to it.
  Partial,
  /// No path: there is no mesh, or the start or target is not a finite point.
  Invalid,
};

/// A planned path: its corners in walking order, corner 0 being the start and
/// the last corner the end. A path that is not Invalid has at least two.
class NavMeshPath {
 public:
  NavMeshPathStatus Status() const { return _status; }
  std::span<const glm::vec3> Corners() const { return _corners; }
  /// Summed length of the straight legs between the corners.
  float Length() const;
  /// Invalid with no corners; keeps the storage for the next plan.
  void Clear();

 private:
  friend class NavMesh;

  std::vector<glm::vec3> _corners;
  NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
};

}  // namespace engine
