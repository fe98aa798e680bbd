#pragma once

#include <optional>
#include <span>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationWorld;

/// Plans paths over its world's navigation mesh from where its object stands.
/// It never moves the object: the object's own mover walks the corners and
/// asks for a new plan when it wants one.
class NavMeshAgent final : public Component {
 public:
  /// Makes `target` the destination and plans to it. False, keeping the old
  /// path, when the object is not on the mesh.
  bool SetDestination(glm::vec3 target);
  /// The target last given to SetDestination, as given.
  std::optional<glm::vec3> Destination() const { return _destination; }
  /// Plans to the destination again from where the object is now; false
  /// (old path kept) without a destination or off the mesh.
  bool Replan();
  /// Plans from the object to `target` into `path`, leaving the agent's own
  /// path alone; false (path untouched) when the object is not on the mesh.
  bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;
  /// A mesh point lies within the agent radius sideways and the agent height
  /// up or down of the object's position.
  bool IsOnNavMesh() const;

  const NavMeshPath& Path() const { return _path; }
  std::span<const glm::vec3> Corners() const { return _path.Corners(); }
  bool HasPath() const { return _path.Status() != NavMeshPathStatus::Invalid; }
  /// Still to walk: across the ground to the nearest point of the path, then
  /// along it to its end; 0 without a path.
  float RemainingDistance() const;
  /// Forgets the path and the destination.
  void ResetPath();

 private:
  NavigationWorld* Navigation() const;

  NavMeshPath _path;
  std::optional<glm::vec3> _destination;
};

}  // namespace engine
