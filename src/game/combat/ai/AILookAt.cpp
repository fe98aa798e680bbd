/*
 * Finds a target by kind and side, remembers it and turns the Rigidbody to face it in one step.
 * LookAtPlayer searches afresh on each call, while Target only returns what that search stored.
 * The turn needs the Rigidbody that Awake looks up.
 */
#include "game/combat/ai/AILookAt.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

SE_CLASS(AILookAt, engine::Component);

void AILookAt::DeclareFields(engine::FieldList<AILookAt>& fields) {
  fields.Add("_target", &AILookAt::_target).Add("_team", &AILookAt::_team);
}

void AILookAt::Awake() {
  _rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!_rb) spdlog::error("{} has no Rigidbody to turn", Describe());
}

engine::Transform* AILookAt::GetTarget() const {
  engine::GameObject* target = FindAITargetObject(_target, _team, transform().Position());
  return target ? &target->transform() : nullptr;
}

engine::Transform* AILookAt::Target() const {
  engine::GameObject* target = _lastTarget.Get();
  return target ? &target->transform() : nullptr;
}

void AILookAt::LookAtPlayer() {
  engine::Transform* target = GetTarget();
  // Stored ahead of the early return: a search that finds nothing clears the old target, and a
  // missing body does not keep Target from being updated.
  _lastTarget = target ? &target->gameObject() : nullptr;
  engine::Rigidbody* body = _rb.Get();
  if (!target || !body) return;
  const glm::vec3 own = transform().Position();
  const glm::vec3 to = target->Position();
  // Leaving out y keeps the body upright: from (0, 0, 0), a target at (3, 7, 4) gives (3, 0, 4),
  // normalized to (0.6, 0, 0.8).
  const glm::vec3 direction{to.x - own.x, 0.0f, to.z - own.z};
  // A zero vector has no direction; normalizing it would put NaN into the rotation.
  if (direction == glm::vec3(0.0f)) return;
  body->SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

}  // namespace game
