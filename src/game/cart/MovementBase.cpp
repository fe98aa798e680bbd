/*
 * Holds what movers share: the speed, the body found on waking, the axis filter and the optional
 * link to a turning component. Derived movers supply the following itself, and one that overrides
 * Awake has to call this one or it has no body.
 */
#include "game/cart/MovementBase.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/cart/LookingAt.h"

namespace game {

SE_CLASS(MovementBase, engine::Component);

void MovementBase::DeclareFields(engine::FieldList<MovementBase>& fields) {
  fields.Add("_followAxis", &MovementBase::_followAxis)
      .Add("IsLookingAtPath", &MovementBase::IsLookingAtPath)
      .Add("LookingAtFunction", &MovementBase::LookingAtFunction)
      .Add("_movementSpeed", &MovementBase::_movementSpeed);
}

glm::vec3 MovementBase::VectorToMovementAxis(glm::vec3 vector, Axis axis) {
  // TopDown has the bits 5, which is X (1) plus Z (4), so (3, 7, 2) becomes (3, 0, 2).
  const int bits = AxisBits(axis);
  return {bits & 1 ? vector.x : 0.0f, bits & 2 ? vector.y : 0.0f, bits & 4 ? vector.z : 0.0f};
}

void MovementBase::Awake() {
  Rb = gameObject().GetComponent<engine::Rigidbody>();
  if (!Rb) spdlog::error("{} has no Rigidbody to move: it stays where it is", Describe());
}

void MovementBase::LookAlong(glm::vec3 direction) const {
  if (!IsLookingAtPath) return;
  if (LookingAt* looking = LookingAtFunction.Get()) looking->SetTargetDirection(direction);
}

}  // namespace game
