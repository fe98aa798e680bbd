/*
 * Gives the object's mover a goal position on each physics step while following is on and the
 * level is played. StartFollowing and StopFollowing switch the flag, the mover and the
 * notification together. FixedUpdate then takes as goal either the kept target or the result of a
 * new search, and with no goal it gives the mover no new point.
 */
#include "game/combat/ai/AIFollowPlayer.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/MovementBase.h"
#include "game/core/flow/LevelPlay.h"

namespace game {
SE_CLASS(AIFollowPlayer, engine::Component);

void AIFollowPlayer::DeclareFields(engine::FieldList<AIFollowPlayer>& fields) {
  fields.Add("_target", &AIFollowPlayer::_target)
      .Add("_team", &AIFollowPlayer::_team)
      .Add("IsDumpMode", &AIFollowPlayer::IsDumpMode)
      .Method("StartFollowing", &AIFollowPlayer::StartFollowing)
      .Method("StopFollowing", &AIFollowPlayer::StopFollowing);
}

void AIFollowPlayer::Awake() { _movement = gameObject().GetComponent<MovementBase>(); }

void AIFollowPlayer::StartFollowing() {
  // Stored before the notification, so a listener that asks IsMove already gets the new state.
  _isMove = true;
  if (MovementBase* movement = _movement.Get()) movement->StartFollowing();
  MovementStateChange.Invoke(true);
}

void AIFollowPlayer::StopFollowing() {
  _isMove = false;
  if (MovementBase* movement = _movement.Get()) movement->StopFollowing();
  MovementStateChange.Invoke(false);
}

engine::Transform* AIFollowPlayer::GetTarget() const {
  engine::GameObject* target = FindAITargetObject(_target, _team, transform().Position());
  return target ? &target->transform() : nullptr;
}

void AIFollowPlayer::FixedUpdate() {
  if (!IsLevelPlayed() || !_isMove) return;
  // Runs in both modes, so switching IsDumpMode on in mid-chase goes back to the target kept here,
  // not to the latest one found. When the handle no longer resolves, a new search fills it.
  if (!_t) {
    engine::Transform* found = GetTarget();
    _t = found ? &found->gameObject() : nullptr;
  }
  MovementBase* movement = _movement.Get();
  if (!movement) return;
  engine::Transform* goal = nullptr;
  if (IsDumpMode) {
    if (engine::GameObject* kept = _t.Get()) goal = &kept->transform();
  } else {
    goal = GetTarget();
  }
  if (goal) movement->SetTargetPoint(goal->Position());
}

}  // namespace game
