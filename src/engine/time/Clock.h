#pragma once

#include <chrono>

namespace engine {

/// The source of real time the world's frames are measured against.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since some fixed point; never goes backwards.
  virtual double Now() const = 0;
};

/// Wall time of the machine.
class SystemClock final : public Clock {
 public:
  double Now() const override;

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Time that moves only when told to: tests and headless runs.
class ManualClock final : public Clock {
 public:
  double Now() const override { return _now; }
  void Advance(double seconds) { _now += seconds; }

 private:
  double _now = 0;
};

}  // namespace engine
