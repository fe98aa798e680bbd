/*
 * Moves the target's local position by tween and hands the tween its clock and easing; a new call
 * first kills the tweens of the target's object.
 */
#include "game/ui/roots/LocalMoveTransform.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

SE_CLASS(LocalMoveTransform, TransformTweener);

void LocalMoveTransform::DeclareFields(engine::FieldList<LocalMoveTransform>& fields) {
  fields.Add("_offset", &LocalMoveTransform::_offset)
      .Add("_useLocal", &LocalMoveTransform::_useLocal)
      .Add("_tweenParameters", &LocalMoveTransform::_tweenParameters);
}

void LocalMoveTransform::Apply(engine::Transform& target) {
  auto& tweens = target.gameObject().world()->Service<engine::Tweens>();
  tweens.KillTweensOf(target.gameObject());
  // The base only decides where the move ends: a target at (1, 2, 0) with the default offset (0,
  // 0.5, 0) ends at (1, 2.5, 0).
  const glm::vec3 base = _useLocal ? target.LocalPosition() : InitialValue;
  engine::Tween tween = tweens.LocalMove(target, base + _offset, _tweenParameters.Duration);
  _tweenParameters.ApplyTo(tween);
}

}  // namespace game
