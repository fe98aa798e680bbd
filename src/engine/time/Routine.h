#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// What a timed routine waits for before its next step.
class Wait {
 public:
  enum class Kind { Stop, Frame, FixedStep, EndOfFrame, ScaledSeconds, RealSeconds, Until };

  /// Ends the routine.
  static Wait Stop() { return Wait(Kind::Stop); }
  /// Resumes in the next frame, after the per-frame hooks.
  static Wait Frame() { return Wait(Kind::Frame); }
  /// Resumes after the next physics step.
  static Wait FixedStep() { return Wait(Kind::FixedStep); }
  /// Resumes at the end of this frame, after drawing.
  static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
  /// Resumes once this much scaled time has passed; a time scale of 0 holds it.
  static Wait Seconds(double seconds) { return Wait(Kind::ScaledSeconds, seconds); }
  /// Resumes once this much real time has passed, whatever the time scale.
  static Wait RealSeconds(double seconds) { return Wait(Kind::RealSeconds, seconds); }
  /// Resumes in the first frame, from the next one on, in which `condition` holds.
  static Wait Until(std::function<bool()> condition) {
    Wait wait(Kind::Until);
    wait._condition = std::move(condition);
    return wait;
  }

  Kind GetKind() const { return _kind; }
  double GetSeconds() const { return _seconds; }
  const std::function<bool()>& Condition() const { return _condition; }

 private:
  explicit Wait(Kind kind, double seconds = 0) : _kind(kind), _seconds(seconds) {}
  Kind _kind;
  double _seconds;
  std::function<bool()> _condition;
};

/// A timed routine's body: each call runs up to the next wait and returns it;
/// returning Wait::Stop() ends the routine. Routines are plain step objects
/// (no language coroutines), so a body keeps its own state in its captures.
using RoutineBody = std::function<Wait()>;

/// Builds a routine body from steps run in order, for the common
/// "do, wait, do" shape:
///   Sequence().Wait(Wait::Seconds(3)).Then([this] { Open(); })
class Sequence {
 public:
  Sequence& Then(std::function<void()> action);
  Sequence& Wait(engine::Wait wait);
  /// Repeats the whole sequence for ever (until stopped).
  Sequence& Forever();
  /// Hands the steps over to a routine body; the builder is left empty.
  operator RoutineBody();  // NOLINT: a sequence is passed where a body is expected

 private:
  struct Step {
    std::function<void()> action;  // set, or...
    std::unique_ptr<engine::Wait> wait;  // ...a wait
  };
  std::vector<Step> _steps;
  bool _forever = false;
};

/// Names one started routine, to stop it early. Empty when none was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(unsigned long long id) : _id(id) {}
  explicit operator bool() const { return _id != 0; }
  unsigned long long Id() const { return _id; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  unsigned long long _id = 0;
};

}  // namespace engine
