#pragma once

#include <glm/gtc/quaternion.hpp>

#include "game/ui/views/DirectionalFloatView.h"

namespace engine {
class GameObject;
}

namespace game {

/// Shows the fraction as an arrow turned about z: +`_maximumAngle` from its initial angle at 0,
/// the initial angle at 0.5, -`_maximumAngle` at 1.
class SemicircleWithArrowView final : public DirectionalFloatView {
 public:
  static void DeclareFields(engine::FieldList<SemicircleWithArrowView>& fields);

 protected:
  void Awake() override;
  void InternalSetValue(float value) override;

 private:
  engine::Handle<engine::GameObject> _arrow;
  float _maximumAngle = 90.0f;
  // The arrow's local rotation on creation. Roll is applied first (Euler order Z, X, Y), so
  // turning about the arrow's own z on top of it changes only its Euler z.
  glm::quat _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game
