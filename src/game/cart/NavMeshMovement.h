#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshPath.h"
#include "engine/time/Routine.h"
#include "game/cart/MovementBase.h"
#include "game/core/events/Notification.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

/// Walks the body over the navigation mesh at constant speed, corner to corner along a path
/// re-planned every `_recalulatePathTime` seconds. The object's NavMeshAgent only plans;
/// this moves the body itself, during physics steps and only while a level is played.
class NavMeshMovement final : public MovementBase {
 public:
  const Notification<> Started;
  const Notification<> Ended;

  glm::vec3 TargetPoint() const override { return _targetPoint.value_or(glm::vec3(0.0f)); }
  /// Moves the target onto the nearest point of the mesh, however far away.
  void SetTargetPoint(glm::vec3 point) override;
  bool IsReachTargetPoint() const override;
  void StartFollowing() override;
  void StopFollowing() override;

  /// Following, and the target still ahead.
  bool IsMove() const { return IsFollowing() && !IsReachTargetPoint(); }
  glm::vec3 GetVelocityAtTarget(glm::vec3 target) const;
  /// Within the tolerance plus one step's travel towards `to`.
  bool IsReachPoint(glm::vec3 from, glm::vec3 to) const;
  /// The time one move covers: the physics step.
  float dt() const;
  const engine::NavMeshPath& Path() const { return _path; }

  static void DeclareFields(engine::FieldList<NavMeshMovement>& fields);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  bool IsFollowing() const { return static_cast<bool>(_recalculateRoutine); }
  void Calculate();
  glm::vec3 BodyPosition() const;

  float _recalulatePathTime = 0.5f;
  float _nextPathToleraste = 0.1f;

  engine::Handle<engine::NavMeshAgent> _agent;
  engine::NavMeshPath _path;
  int _indexInPath = 0;
  engine::RoutineHandle _recalculateRoutine;
  std::optional<glm::vec3> _targetPoint;
};

}  // namespace game
