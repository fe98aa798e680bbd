/*
 * Plans a path with the agent and moves the body along its corners, one physics step at a time.
 * StartFollowing plans at once and starts a routine that replans at intervals; FixedUpdate reads
 * the resulting path and the corner index, which Calculate resets with each plan. The routine's
 * handle doubles as the following flag, so starting, stopping and stepping all depend on it.
 * Distances and velocities pass through the base's axis filter, except in the corner test.
 */
#include "game/cart/NavMeshMovement.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/cart/Steering.h"
#include "game/core/flow/LevelPlayed.h"

namespace game {

SE_CLASS(NavMeshMovement, MovementBase);

void NavMeshMovement::DeclareFields(engine::FieldList<NavMeshMovement>& fields) {
  fields.Add("_recalulatePathTime", &NavMeshMovement::_recalulatePathTime)
      .Add("_nextPathToleraste", &NavMeshMovement::_nextPathToleraste);
}

void NavMeshMovement::Awake() {
  // The base finds the body, without which FixedUpdate does nothing.
  MovementBase::Awake();
  _agent = gameObject().GetComponent<engine::NavMeshAgent>();
  if (!_agent) {
    spdlog::error("{} has no NavMeshAgent to plan with: it stays where it is", Describe());
    return;
  }
  // Enabled again when following starts; it never moves the object itself.
  _agent->SetEnabled(false);
}

void NavMeshMovement::SetTargetPoint(glm::vec3 point) {
  _targetPoint = point;
  // If no mesh point is found, the raw point stays as the target.
  if (auto onMesh = world()->Service<engine::NavigationWorld>().SamplePosition(point)) _targetPoint = *onMesh;
}

glm::vec3 NavMeshMovement::BodyPosition() const {
  const engine::Rigidbody* body = Body();
  return body ? body->Position() : transform().Position();
}

float NavMeshMovement::dt() const { return static_cast<float>(world()->time().FixedDeltaTime()); }

glm::vec3 NavMeshMovement::GetVelocityAtTarget(glm::vec3 target) const {
  const glm::vec3 own = VectorToMovementAxis(transform().Position());
  // Standing exactly on the target gives a zero velocity instead of a division by zero.
  return NormalizedOrZero(VectorToMovementAxis(target) - own) * _movementSpeed;
}

bool NavMeshMovement::IsReachPoint(glm::vec3 from, glm::vec3 to) const {
  const float distance = glm::distance(VectorToMovementAxis(from), VectorToMovementAxis(to));
  // With a tolerance of 0.1, a speed of 5 and a step of 0.02 s, the limit is 0.1 + 5 * 0.02 = 0.2.
  // The added travel keeps a fast mover from stepping over the point without ever counting as
  // there.
  return distance < _nextPathToleraste + glm::length(GetVelocityAtTarget(to)) * dt();
}

bool NavMeshMovement::IsReachTargetPoint() const { return IsReachPoint(BodyPosition(), TargetPoint()); }

void NavMeshMovement::StartFollowing() {
  if (IsFollowing() || !_agent) return;
  _agent->SetEnabled(true);
  // The routine waits before its first replan, so without this call the body would have no fresh
  // path for that whole interval.
  Calculate();
  _recalculateRoutine = StartRoutine(engine::Sequence()
                                         .Wait(engine::Wait::Seconds(_recalulatePathTime))
                                         .Then([this] { Calculate(); })
                                         .Forever());
  if (IsFollowing()) Started.Invoke();
}

void NavMeshMovement::StopFollowing() {
  if (!IsFollowing()) return;
  StopRoutine(_recalculateRoutine);
  // Cleared before Ended is raised, so listeners already see the mover as not following.
  _recalculateRoutine = {};
  Ended.Invoke();
}

void NavMeshMovement::Calculate() {
  if (!_targetPoint) return;
  // The agent plans from its object, which the body carries: they stand at the same place.
  if (const engine::NavMeshAgent* agent = _agent.Get()) agent->CalculatePath(*_targetPoint, _path);
  // The path begins where the agent stands, so steering starts at the second corner. Each replan
  // resets the index, as the old one belonged to the previous corners.
  _indexInPath = 1;
}

void NavMeshMovement::FixedUpdate() {
  if (!IsLevelPlayed() || !IsFollowing()) return;
  engine::Rigidbody* body = Body();
  if (!body) return;
  const auto cornerCount = [this] { return static_cast<int>(_path.Corners().size()); };
  // The corners have run out or none were planned: replan once, and sit this step out if there is
  // still nothing to head for.
  if (_indexInPath >= cornerCount()) {
    Calculate();
    if (_indexInPath >= cornerCount()) return;
  }
  const glm::vec3 own = transform().Position();
  const glm::vec3 corner = _path.Corners()[static_cast<std::size_t>(_indexInPath)];
  // Corners lie on the mesh; the body keeps its own height.
  const glm::vec3 aim{corner.x, own.y, corner.z};
  const glm::vec3 velocity = GetVelocityAtTarget(aim);
  // Written before the arrival test, so the heading is updated even in steps where the body no
  // longer moves.
  LookAlong(NormalizedOrZero(velocity));
  if (IsReachTargetPoint()) return;

  const glm::vec3 from = body->Position();
  const glm::vec3 next = from + velocity * dt();
  if (IsReachPoint(from, next)) body->MovePosition(next);
  // The aim shares the object's height, so this distance is horizontal. The position was read
  // before this step's move, so a corner is passed in the step after the body comes near it.
  if (glm::distance(aim, own) < _nextPathToleraste) ++_indexInPath;
}

}  // namespace game
