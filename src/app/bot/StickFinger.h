#pragma once

#include <glm/vec2.hpp>

namespace engine {
class ScriptedInputSource;
}

namespace game {
class Joystick;
}

namespace app {

/// The bot's one finger on the screen, written into a scripted input source a frame ahead: it
/// drags the drag stick as far as it is asked to and taps what a player taps. Like a real
/// finger it is either up or down, and a tap keeps it busy until it lifts again.
class StickFinger {
 public:
  explicit StickFinger(engine::ScriptedInputSource& input) : _input(input) {}

  /// Holds the stick deflected by `deflection` (screen axes: x right, y up; length up to 1).
  /// A finger that is up is pressed on the stick's centre instead, and drags from the next
  /// call on. Ignored while a tap is on.
  void Steer(const game::Joystick& stick, glm::vec2 deflection, long long frame);
  /// Lifts the finger where it is; nothing when it is up.
  void Lift(long long frame);
  /// Presses on `at` and lifts a few frames later. Ignored while the finger is down or busy.
  void Tap(glm::vec2 at, long long frame);

  bool IsDown() const { return _down; }
  /// A tap is still on at `frame`.
  bool IsBusy(long long frame) const { return frame < _busyUntil; }

 private:
  static constexpr long long kTapFrames = 3;

  engine::ScriptedInputSource& _input;
  bool _down = false;
  glm::vec2 _at{0.0f};
  long long _busyUntil = 0;
};

}  // namespace app
