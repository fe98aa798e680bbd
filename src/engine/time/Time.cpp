#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Time::BeginFrame(double realSeconds) {
  _unscaledDeltaTime = std::clamp(realSeconds, 0.0, _maxDeltaTime);
  _deltaTime = _unscaledDeltaTime * _timeScale;
  _unscaledTime += _unscaledDeltaTime;
  _time += _deltaTime;
  ++_frameCount;

  _accumulator += _deltaTime;
  // The tolerance keeps frames of exactly one step from losing it to rounding.
  int steps = static_cast<int>(std::floor((_accumulator + 1e-9) / _fixedDeltaTime));
  if (steps > _maxStepsPerFrame) {
    steps = _maxStepsPerFrame;
    _accumulator = 0;  // the time beyond the cap is dropped, not owed
  } else {
    _accumulator = std::max(0.0, _accumulator - steps * _fixedDeltaTime);
  }
  return steps;
}

void Time::BeginFixedStep() {
  _fixedTime += _fixedDeltaTime;
  _inFixedStep = true;
}

}  // namespace engine
