/*
 * Plays queued animation states one after another. Fire adds a name and starts a routine unless
 * one is running; Step checks each frame whether the awaited state has ended or changed, then
 * plays the next.
 */
#include "game/core/actions/QueueAnimationAction.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(QueueAnimationAction, ActionBase);

void QueueAnimationAction::DeclareFields(engine::FieldList<QueueAnimationAction>& fields) {
  fields.Add("_animation", &QueueAnimationAction::_animation)
      .Add("_animationName", &QueueAnimationAction::_animationName);
}

void QueueAnimationAction::Fire() {
  Required(_animation, *this, "_animation");
  _queued.push_back(_animationName);
  if (_running) return;
  _running = true;
  const engine::AnimatorStateInfo now = _animation->CurrentState();
  _waitingOn = std::string(now.name);
  // End of the current loop: a normalized time of 2.3 gives floor 2 plus 1, so the wait ends at 3.
  _endsAt = std::floor(now.normalizedTime) + 1.0f;
  // Without a started routine the flag is cleared, so a later Fire can try again.
  if (!StartRoutine([this] { return Step(); })) _running = false;
}

engine::Wait QueueAnimationAction::Step() {
  if (!_animation || _queued.empty()) {
    _running = false;
    return engine::Wait::Stop();
  }
  const engine::AnimatorStateInfo now = _animation->CurrentState();
  const bool playedThrough = now.name != _waitingOn || now.normalizedTime >= _endsAt;
  if (!playedThrough) return engine::Wait::Frame();
  // The animator has no cross-fade: the queued state starts at once, as a
  // fade of no length.
  _animation->Play(_queued.front());
  _waitingOn = _queued.front();
  _endsAt = 1.0f;
  _queued.pop_front();
  // Nothing waits for the last state here; a later Fire reads it as the current one.
  if (_queued.empty()) {
    _running = false;
    return engine::Wait::Stop();
  }
  return engine::Wait::Frame();
}

}  // namespace game
