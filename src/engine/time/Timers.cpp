#include "engine/time/Timers.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/time/Time.h"

namespace engine {
void TimerHandle::Dispose() {
  if (_state) _state->done = true;
}

bool TimerHandle::Pending() const { return _state && !_state->done; }

TimerHandle Timers::After(double seconds, std::function<void()> action) {
  return Add(_time.FrameTime() + seconds, false, std::move(action));
}

TimerHandle Timers::AfterRealSeconds(double seconds, std::function<void()> action) {
  return Add(_realNow + seconds, true, std::move(action));
}

TimerHandle Timers::Add(double dueAt, bool realTime, std::function<void()> action) {
  auto state = std::make_shared<TimerHandle::State>();
  _entries.push_back({dueAt, realTime, _time.FrameCount(), std::move(action), state});
  return TimerHandle(state);
}

void Timers::RunFrame() {
  // By index: an action may add timers, which wait for a later frame.
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = _entries[i];
    if (entry.state->done || _time.FrameCount() <= entry.frame) continue;
    double now = entry.realTime ? _realNow : _time.FrameTime();
    if (!Time::Reached(now, entry.dueAt)) continue;
    entry.state->done = true;
    auto action = std::move(entry.action);
    Guarded(nullptr, "Timer", action);
  }
  std::erase_if(_entries, [](const Entry& e) { return e.state->done; });
}

std::size_t Timers::PendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.state->done; }));
}

}  // namespace engine
