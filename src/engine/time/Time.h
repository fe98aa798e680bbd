#pragma once

namespace engine {

/// The world's clocks for the current frame: scaled game time (time scale 0
/// pauses it), real time, and the fixed physics step fed from scaled time.
class Time {
 public:
  /// Scaled seconds since the last frame; inside a physics step, the step.
  double DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
  double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  /// Scaled seconds since the world started; inside a physics step, that step's time.
  double TimeSinceStart() const { return _inFixedStep ? _fixedTime : _time; }
  double UnscaledTime() const { return _unscaledTime; }
  /// Scaled seconds since the world started, as of this frame, even inside a physics step.
  double FrameTime() const { return _time; }
  double FixedDeltaTime() const { return _fixedDeltaTime; }
  double FixedTime() const { return _fixedTime; }
  double TimeScale() const { return _timeScale; }
  long long FrameCount() const { return _frameCount; }
  bool InFixedStep() const { return _inFixedStep; }

  void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(double step) { _fixedDeltaTime = step > 0 ? step : _fixedDeltaTime; }
  /// Cap on physics steps per frame, so a long hitch cannot snowball.
  void SetMaxStepsPerFrame(int steps) { _maxStepsPerFrame = steps > 0 ? steps : 1; }
  /// Longest real frame counted; anything longer is clipped (a debugger stop, a hitch).
  void SetMaxDeltaTime(double seconds) { _maxDeltaTime = seconds; }

  /// Whether a clock reading `now` has reached `dueAt`. Summed frame times
  /// drift by rounding, so a moment due within a microsecond counts as due.
  static bool Reached(double now, double dueAt) { return now + 1e-6 >= dueAt; }

  /// Starts a frame that took `realSeconds`; returns how many physics steps it runs.
  int BeginFrame(double realSeconds);
  void BeginFixedStep();
  void EndFixedStep() { _inFixedStep = false; }

 private:
  double _deltaTime = 0;
  double _unscaledDeltaTime = 0;
  double _time = 0;
  double _unscaledTime = 0;
  double _fixedDeltaTime = 0.02;
  double _fixedTime = 0;
  double _accumulator = 0;
  double _timeScale = 1;
  double _maxDeltaTime = 1.0 / 3.0;
  int _maxStepsPerFrame = 8;
  long long _frameCount = 0;
  bool _inFixedStep = false;
};

}  // namespace engine
