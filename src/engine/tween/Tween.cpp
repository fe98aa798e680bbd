/*
 * Forwards handle calls to the Tweens pool, looking the tween up by id each time instead of
 * keeping a pointer to its settings. A default-made handle, or one whose tween has ended, finds
 * nothing, so its setters change nothing and still return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace engine {

TweenSettings* Tween::Settings() const { return _tweens ? _tweens->SettingsOf(_id) : nullptr; }

bool Tween::IsActive() const { return Settings() != nullptr; }

void Tween::Kill(bool complete) {
  if (_tweens) _tweens->Kill(_id, complete);
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSettings* s = Settings()) {
    s->ease = ease;
    // A curve with keys wins over the ease, so an earlier one must be emptied for the new ease to
    // show.
    s->curve = AnimationCurve();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (TweenSettings* s = Settings()) s->curve = curve;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSettings* s = Settings()) s->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenSettings* s = Settings()) {
    s->loops = count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
  if (TweenSettings* s = Settings()) s->clock = clock;
  return *this;
}

Tween& Tween::SetSpeed(float unitsPerSecond) {
  // Read when the tween starts; a later change leaves the duration as it was.
  if (TweenSettings* s = Settings()) s->speed = unitsPerSecond;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenSettings* s = Settings()) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenSettings* s = Settings()) s->onComplete = std::move(callback);
  return *this;
}

}  // namespace engine
