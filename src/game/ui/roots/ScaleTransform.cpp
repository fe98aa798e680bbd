/*
 * Restarts a scale tween on the target from InitialValue each time it is applied.
 */
#include "game/ui/roots/ScaleTransform.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

SE_CLASS(ScaleTransform, TransformTweener);

void ScaleTransform::DeclareFields(engine::FieldList<ScaleTransform>& fields) {
  fields.Add("_targetValue", &ScaleTransform::_targetValue)
      .Add("_tweenParameters", &ScaleTransform::_tweenParameters);
}

void ScaleTransform::Apply(engine::Transform& target) {
  auto& tweens = target.gameObject().world()->Service<engine::Tweens>();
  // The tween gets no start value, so the scale is set before it is created. With the defaults the
  // target grows from 0 to 1 in 0.2 seconds.
  target.SetLocalScale(InitialValue);
  tweens.KillTweensOf(target.gameObject());
  engine::Tween tween = tweens.Scale(target, _targetValue, _tweenParameters.Duration);
  _tweenParameters.ApplyTo(tween);
}

}  // namespace game
