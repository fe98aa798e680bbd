#pragma once

#include <glm/vec3.hpp>

#include "game/cart/MovementBase.h"

namespace game {

/// Carries the body in a straight line towards the target, ignoring the navigation mesh,
/// one physics step at a time. A fresh one counts as arrived: its target is where it stands.
class StaticMovement final : public MovementBase {
 public:
  glm::vec3 TargetPoint() const override { return _targetPoint; }
  void SetTargetPoint(glm::vec3 point) override { _targetPoint = point; }
  /// Within `_distanceToRich` on the ground plane.
  bool IsReachTargetPoint() const override;
  void StartFollowing() override { _isMove = true; }
  void StopFollowing() override { _isMove = false; }

  static void DeclareFields(engine::FieldList<StaticMovement>& fields);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  float _distanceToRich = 0.2f;

  bool _isMove = false;
  glm::vec3 _targetPoint{0.0f};
};

}  // namespace game
