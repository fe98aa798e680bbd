#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tweens;

/// How a looping tween starts its next round: from the start again, or back the way it came.
SE_ENUM(LoopType, Restart, Yoyo)
/// Which clock drives a tween: scaled game time (a time scale of 0 holds it) or real time.
SE_ENUM(TweenClock, Scaled, Real)

/// What a tween's handle can change while the tween waits or runs.
struct TweenSettings {
  Ease ease = Ease::OutQuad;
  AnimationCurve curve;  // used instead of `ease` when it has keys
  float delay = 0.0f;
  int loops = 1;  // rounds to play; -1 for ever
  LoopType loopType = LoopType::Restart;
  TweenClock clock = TweenClock::Scaled;
  float speed = 0.0f;  // units per second; when above 0 it sets the duration from the distance
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

/// A started tween, named by id: it stays safe to use after the tween ended,
/// when its calls do nothing. Setters chain:
///   tweens.Move(t, target, 0.5f).SetEase(Ease::OutQuad).SetDelay(0.2f).OnComplete(fn);
/// A handle must not outlive the world its tween ran in.
class Tween {
 public:
  Tween() = default;

  /// Waiting for its delay or running.
  bool IsActive() const;
  /// Ends the tween; with `complete` it first jumps to its end value and runs
  /// its completion callback.
  void Kill(bool complete = false);

  Tween& SetEase(Ease ease);
  /// Eases by a curve read over its whole time span (0..EndTime() for 0..1 progress).
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  /// `count` rounds (-1: for ever), each restarting or going back (yoyo).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetClock(TweenClock clock);
  /// Runs at `unitsPerSecond` (metres, degrees or value units), the duration
  /// following from the distance when the tween starts.
  Tween& SetSpeed(float unitsPerSecond);
  /// Runs after every step that moved the value.
  Tween& OnUpdate(std::function<void()> callback);
  /// Runs once the last round ends, or on Kill(true).
  Tween& OnComplete(std::function<void()> callback);

  bool operator==(const Tween& other) const { return _tweens == other._tweens && _id == other._id; }

 private:
  friend class Tweens;
  Tween(Tweens* tweens, std::uint64_t id) : _tweens(tweens), _id(id) {}
  TweenSettings* Settings() const;

  Tweens* _tweens = nullptr;
  std::uint64_t _id = 0;
};

}  // namespace engine
