/*
 * Moves the rigidbody a capped distance towards a stored point on each physics step while
 * following is switched on, and faces it along what remains of the way. Arrival is only reported,
 * by a separate query: it does not stop the movement.
 */
#include "game/cart/StaticMovement.h"

#include <glm/geometric.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/cart/Steering.h"

namespace game {

SE_CLASS(StaticMovement, MovementBase);

void StaticMovement::DeclareFields(engine::FieldList<StaticMovement>& fields) {
  fields.Add("_distanceToRich", &StaticMovement::_distanceToRich);
}

void StaticMovement::Awake() {
  MovementBase::Awake();
  _targetPoint = transform().Position();
}

bool StaticMovement::IsReachTargetPoint() const {
  const engine::Rigidbody* body = Body();
  // FixedUpdate moves the body, so its position is preferred to the transform's.
  const glm::vec3 at = body ? body->Position() : transform().Position();
  return glm::distance(glm::vec3(at.x, 0, at.z), glm::vec3(_targetPoint.x, 0, _targetPoint.z)) < _distanceToRich;
}

void StaticMovement::FixedUpdate() {
  engine::Rigidbody* body = Body();
  if (!_isMove || !body) return;
  // A speed of 5 and a step of 0.02 s give 0.1 units.
  const float step = _movementSpeed * static_cast<float>(world()->time().FixedDeltaTime());
  // Masked, so with the ground-plane axes the body is drawn to height 0 as well.
  const glm::vec3 next = MoveTowards(body->Position(), VectorToMovementAxis(_targetPoint), step);
  body->MovePosition(next);
  LookAlong(NormalizedOrZero(_targetPoint - next));
}

}  // namespace game
