#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/DueOrder.h"

namespace engine {

class Time;

/// A one-shot timer's subscription; Dispose cancels it if it has not fired.
class TimerHandle {
 public:
  TimerHandle() = default;
  void Dispose();
  bool Pending() const;

 private:
  friend class Timers;
  struct State {
    bool done = false;
  };
  explicit TimerHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
  std::shared_ptr<State> _state;
};

/// One-shot timers by seconds of scaled or real time, delivered on the main
/// loop after the per-frame hooks, among the routines due in the same frame
/// (RoutineScheduler::RunFrame). Not owned by any component: whoever keeps the
/// handle disposes it.
class Timers {
 public:
  Timers(const Time& time, const double& realNow) : _time(time), _realNow(realNow) {}

  TimerHandle After(double seconds, std::function<void()> action);
  TimerHandle AfterRealSeconds(double seconds, std::function<void()> action);

  std::size_t PendingCount() const;

 private:
  friend class RoutineScheduler;
  struct Entry {
    double dueAt;
    bool realTime;
    long long frame;
    unsigned long long order;
    std::function<void()> action;
    std::shared_ptr<TimerHandle::State> state;
  };
  TimerHandle Add(double dueAt, bool realTime, std::function<void()> action);
  // Appends the timers due this frame. Added ones wait for a later frame.
  void CollectDue(std::vector<DueWait>& due) const;
  void Fire(std::size_t index);
  void Compact();

  const Time& _time;
  const double& _realNow;
  std::vector<Entry> _entries;
};

}  // namespace engine
