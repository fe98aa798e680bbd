#pragma once

#include "game/ui/roots/TransformTweener.h"
#include "game/ui/roots/TweenParameters.h"

namespace game {

/// Pops the target: scale set to InitialValue, then tweened to the target value.
class ScaleTransform final : public TransformTweener {
 public:
  static void DeclareFields(engine::FieldList<ScaleTransform>& fields);

  void Apply(engine::Transform& target) override;

 private:
  glm::vec3 _targetValue{1.0f};
  TweenParameters _tweenParameters;
};

}  // namespace game
