#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/cart/LookingAt.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Turns the body, each physics step and at most `RotateSpeed` × 365 degrees a second, to
/// face TargetDirection across the ground; a zero direction leaves it as it is.
class SmoothLookAtTarget final : public LookingAt {
 public:
  glm::vec3 TargetDirection() const override { return _targetDirection; }
  void SetTargetDirection(glm::vec3 direction) override { _targetDirection = direction; }

  float RotateSpeed = 1;

  static void DeclareFields(engine::FieldList<SmoothLookAtTarget>& fields);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  glm::vec3 _targetDirection{0.0f};
  engine::Handle<engine::Rigidbody> _rb;
};

}  // namespace game
