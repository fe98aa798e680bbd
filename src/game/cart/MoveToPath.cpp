/*
 * Runs a routine that, once per physics step, asks the mover whether it has arrived, advances the
 * index and sends out the point to head for. StartMovement and StopMovement switch the routine and
 * the mover together, and the routine ends itself through Complete once the index passes the last
 * entry. The routine handle serves as the travelling state, while the index and start point
 * outlive a pause.
 */
#include "game/cart/MoveToPath.h"

#include <cassert>

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/MovementBase.h"

namespace game {

SE_CLASS(MoveToPath, engine::Component);

void MoveToPath::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("Completed", &Callbacks::Completed);
}

void MoveToPath::DeclareFields(engine::FieldList<MoveToPath>& fields) {
  fields.Add("_targetPositions", &MoveToPath::_targetPositions)
      .Add("Events", &MoveToPath::Events)
      .Method("StartMovement", &MoveToPath::StartMovement)
      .Method("StopMovement", &MoveToPath::StopMovement);
}

void MoveToPath::Awake() {
  _movement = gameObject().GetComponent<MovementBase>();
  if (!_movement) spdlog::error("{} has no mover on its object: the route is never travelled", Describe());
}

float MoveToPath::MovementSpeed() const {
  const MovementBase* movement = _movement.Get();
  return movement ? movement->MovementSpeed() : 0.0f;
}

void MoveToPath::SetMovementSpeed(float speed) {
  if (MovementBase* movement = _movement.Get()) movement->SetMovementSpeed(speed);
}

void MoveToPath::StartMovement() {
  MovementBase* movement = _movement.Get();
  if (IsTravelling() || _isCompleted || !movement) return;
  // Enabling the mover makes it start following, through its OnEnable.
  movement->SetEnabled(true);
  _movementRoutine = StartRoutine([this] { return Step(); });
}

void MoveToPath::StopMovement() {
  if (!IsTravelling()) return;
  StopRoutine(_movementRoutine);
  // IsTravelling reads this handle, so StartMovement would refuse to resume if it stayed set.
  _movementRoutine = {};
  if (MovementBase* movement = _movement.Get()) movement->SetEnabled(false);
}

engine::Wait MoveToPath::Step() {
  MovementBase* movement = _movement.Get();
  if (!movement) {
    // The mover went with its object's other parts: nothing is left to drive.
    _movementRoutine = {};
    return engine::Wait::Stop();
  }
  StartPos();
  // After the first step, the mover still holds the point sent by the previous one, so arrival has
  // to be tested before a new target goes out.
  if (movement->IsReachTargetPoint()) ++_currentPathIndex;
  // Also catches an empty route, or an index set past the end, before it is read.
  if (_currentPathIndex >= RouteSize()) {
    Complete();
    return engine::Wait::Stop();
  }
  // A start of (10, 0, 5) and an offset of (0, 0, 20) send the mover to (10, 0, 25).
  movement->SetTargetPoint(*_startPos + _targetPositions[static_cast<std::size_t>(_currentPathIndex)]);
  return engine::Wait::FixedStep();
}

void MoveToPath::Complete() {
  if (MovementBase* movement = _movement.Get()) movement->SetEnabled(false);
  _movementRoutine = {};
  _isCompleted = true;
  // Invoked last, so a listener already sees a completed route, and a StartMovement call from it
  // does nothing.
  Events.Completed.Invoke();
}

glm::vec3 MoveToPath::StartPos() {
  // Fixed by whichever comes first, Step or NextTargets, so merely drawing the route can set it.
  if (!_startPos) _startPos = transform().Position();
  return *_startPos;
}

std::optional<glm::vec3> MoveToPath::TargetPos() const {
  if (_currentPathIndex < 0 || _currentPathIndex >= RouteSize()) return std::nullopt;
  return _targetPositions[static_cast<std::size_t>(_currentPathIndex)];
}

glm::vec3 MoveToPath::GetNormal(int i) const {
  assert(RouteSize() >= 2 && i >= 0 && i < RouteSize());
  const auto at = [this](int index) { return _targetPositions[static_cast<std::size_t>(index)]; };
  // Entry 0 has no predecessor and borrows the first segment. For (0, 0, 0), (0, 0, 20), (15, 0,
  // 20), entries 0 and 1 give (0, 0, 1) and entry 2 gives (1, 0, 0). Neighbouring entries must
  // differ, as a zero vector has no direction.
  return i == 0 ? glm::normalize(at(1) - at(0)) : glm::normalize(at(i) - at(i - 1));
}

void MoveToPath::NextTargets(std::vector<glm::vec3>& points) {
  points.clear();
  points.push_back(transform().Position());
  const glm::vec3 start = StartPos();
  // A negative index counts as the first entry; one past the end leaves just the object's
  // position.
  for (int i = std::max(_currentPathIndex, 0); i < RouteSize(); ++i) {
    points.push_back(start + _targetPositions[static_cast<std::size_t>(i)]);
  }
}

}  // namespace game
