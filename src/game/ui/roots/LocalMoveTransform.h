#pragma once

#include "game/ui/roots/TransformTweener.h"
#include "game/ui/roots/TweenParameters.h"

namespace game {

/// Slides the target by an offset, from where it stands or from InitialValue.
class LocalMoveTransform final : public TransformTweener {
 public:
  static void DeclareFields(engine::FieldList<LocalMoveTransform>& fields);

  void Apply(engine::Transform& target) override;

 private:
  glm::vec3 _offset{0.0f, 0.5f, 0.0f};
  bool _useLocal = true;
  TweenParameters _tweenParameters;
};

}  // namespace game
