/*
 * Reduces a set of weighted objects to one sphere for a camera to frame. Centre and Radius walk
 * the members through the same filter, so an object that does not pull the centre does not widen
 * the sphere either. Both are computed afresh on each call, from where the members are at that
 * moment.
 */
#include "engine/camera/CameraTargetGroup.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(CameraTargetGroup, Component);

namespace {

// Calls `visit(position, weight, radius)` for the members that count.
template <class Members, class F>
void ForCounted(const Members& members, F&& visit) {
  for (const auto& m : members) {
    const GameObject* o = m.object.Get();
    if (o && o->ActiveInHierarchy() && m.weight > 0.0f) visit(o->transform().Position(), m.weight, m.radius);
  }
}

}  // namespace

void CameraTargetGroup::Add(Transform& member, float weight, float radius) {
  // No check for duplicates: an object added twice counts twice in the centre, and Remove drops
  // both entries.
  _members.push_back({&member.gameObject(), weight, radius});
}

bool CameraTargetGroup::Remove(const Transform& member) {
  return std::erase_if(_members, [&](const Member& m) { return m.object.Get() == &member.gameObject(); }) > 0;
}

void CameraTargetGroup::Clear() { _members.clear(); }

glm::vec3 CameraTargetGroup::Centre() const {
  glm::vec3 sum(0.0f);
  float weights = 0.0f;
  ForCounted(_members, [&](glm::vec3 position, float weight, float) {
    sum += position * weight;
    weights += weight;
  });
  // x = 0 at weight 1 and x = 4 at weight 3 average to 12 / 4 = 3.
  return weights > 0.0f ? sum / weights : transform().Position();
}

float CameraTargetGroup::Radius() const {
  glm::vec3 centre = Centre();
  float radius = 0.0f;
  ForCounted(_members, [&](glm::vec3 position, float, float memberRadius) {
    // With member radii of 1, the centre at 3 from that example gives max(3 + 1, 1 + 1) = 4.
    radius = std::max(radius, glm::distance(position, centre) + memberRadius);
  });
  return radius;
}

}  // namespace engine
