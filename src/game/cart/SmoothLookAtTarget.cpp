/*
 * Keeps the last direction it was given and, on each physics step, turns the rigidbody part of the
 * way to it. The direction is flattened first, so the facing it aims for has no pitch or roll.
 */
#include "game/cart/SmoothLookAtTarget.h"

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cart/Steering.h"

namespace game {

SE_CLASS(SmoothLookAtTarget, LookingAt);

void SmoothLookAtTarget::DeclareFields(engine::FieldList<SmoothLookAtTarget>& fields) {
  fields.Add("RotateSpeed", &SmoothLookAtTarget::RotateSpeed);
}

void SmoothLookAtTarget::Awake() {
  _rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!_rb) spdlog::error("{} has no Rigidbody to turn", Describe());
}

void SmoothLookAtTarget::FixedUpdate() {
  engine::Rigidbody* body = _rb.Get();
  if (!body || NearlyEqual(_targetDirection, glm::vec3(0.0f))) return;
  // Straight up or down has no heading on the ground to turn to.
  const glm::vec3 flat = NormalizedOrZero({_targetDirection.x, 0.0f, _targetDirection.z});
  if (NearlyEqual(flat, glm::vec3(0.0f))) return;
  // The left-handed form makes +Z the forward axis; it needs the unit vector that the check above
  // ensures.
  const glm::quat facing = glm::quatLookAtLH(flat, glm::vec3(0, 1, 0));
  // A RotateSpeed of 1 and a step of 0.02 s allow 7.3 degrees.
  const float maxDegrees = RotateSpeed * static_cast<float>(world()->time().FixedDeltaTime()) * 365.0f;
  body->MoveRotation(RotateTowards(body->Rotation(), facing, maxDegrees));
}

}  // namespace game
