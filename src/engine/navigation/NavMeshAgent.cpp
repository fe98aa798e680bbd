/*
 * Plans an agent's path from its object's position to a stored destination and measures how much
 * of that path is left. Both planning calls go through one query that first checks the object is
 * near the mesh, then lets the world's navigation service write the path. RemainingDistance works
 * on the stored corners alone, so it reflects the last plan, not a new one.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(NavMeshAgent, Component);

namespace {

glm::vec2 Ground(glm::vec3 p) { return {p.x, p.z}; }

}  // namespace

NavigationWorld* NavMeshAgent::Navigation() const {
  World* w = world();
  return w ? &w->Service<NavigationWorld>() : nullptr;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
  // Stored before planning, so a target refused while off the mesh can still be reached by a later
  // Replan.
  _destination = target;
  return Replan();
}

bool NavMeshAgent::Replan() { return _destination && CalculatePath(*_destination, _path); }

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) const {
  // Returns before `path` is written, and also establishes that Navigation() and its mesh exist
  // for the next line.
  if (!IsOnNavMesh()) return false;
  Navigation()->CalculatePath(transform().Position(), target, path);
  return path.Status() != NavMeshPathStatus::Invalid;
}

bool NavMeshAgent::IsOnNavMesh() const {
  const NavigationWorld* navigation = Navigation();
  const NavMesh* mesh = navigation ? navigation->Mesh() : nullptr;
  if (!mesh) return false;
  const auto& settings = mesh->Settings();
  const glm::vec3 reach(settings.agentRadius, settings.agentHeight, settings.agentRadius);
  return mesh->SamplePosition(transform().Position(), reach).has_value();
}

float NavMeshAgent::RemainingDistance() const {
  const auto corners = _path.Corners();
  if (corners.size() < 2) return 0.0f;
  // Nearest leg measured across the ground: the object's pivot need not sit on the mesh.
  const glm::vec2 position = Ground(transform().Position());
  std::size_t nearestLeg = 0;
  glm::vec3 nearestPoint = corners[0];
  float nearestDistance = glm::distance(position, Ground(corners[0]));
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const glm::vec2 a = Ground(corners[i]);
    const glm::vec2 leg = Ground(corners[i + 1]) - a;
    const float legSquared = glm::dot(leg, leg);
    // A zero-length leg across the ground, such as a vertical one, takes t = 0 instead of dividing
    // by zero.
    const float t = legSquared > 0.0f ? std::clamp(glm::dot(position - a, leg) / legSquared, 0.0f, 1.0f) : 0.0f;
    const float distance = glm::distance(position, a + leg * t);
    if (distance < nearestDistance) {
      nearestLeg = i;
      nearestDistance = distance;
      nearestPoint = glm::mix(corners[i], corners[i + 1], t);
    }
  }
  // With corners (0,0,0), (10,0,0), (10,0,5) and the object at (4,0,3), leg 0 gives t = 0.4 and
  // distance 3, so the result is 3 + 6 + 5 = 14.
  float remaining = nearestDistance + glm::distance(nearestPoint, corners[nearestLeg + 1]);
  for (std::size_t i = nearestLeg + 2; i < corners.size(); ++i) remaining += glm::distance(corners[i - 1], corners[i]);
  return remaining;
}

void NavMeshAgent::ResetPath() {
  _path.Clear();
  _destination.reset();
}

}  // namespace engine
