/*
 * Keeps one-shot timers in a list, each with an absolute due time on one of two clocks. CollectDue
 * reports the due entries by index, Fire runs one by that index, and Compact erases the finished
 * ones. An entry and its handle share a State whose done flag is set by firing and by Dispose
 * alike.
 */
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
  _entries.push_back({dueAt, realTime, _time.FrameCount(), NextWaitOrder(), std::move(action), state});
  return TimerHandle(state);
}

void Timers::CollectDue(std::vector<DueWait>& due) const {
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& entry = _entries[i];
    // A timer added in frame 10, even with 0 seconds, is first considered in frame 11.
    if (entry.state->done || _time.FrameCount() <= entry.frame) continue;
    if (!Time::Reached(entry.realTime ? _realNow : _time.FrameTime(), entry.dueAt)) continue;
    due.push_back({LateBy(_time, _realNow, entry.realTime, entry.dueAt), entry.order, true, i});
  }
}

void Timers::Fire(std::size_t index) {
  Entry& entry = _entries[index];
  if (entry.state->done) return;  // disposed by something that ran before it
  // Set before the action runs, so Pending is already false inside it.
  entry.state->done = true;
  // Moved out: the action may add timers and move the list.
  auto action = std::move(entry.action);
  Guarded(nullptr, "Timer", action);
}

void Timers::Compact() {
  // Erasing shifts later entries down, so indexes from CollectDue must be used up before this
  // runs.
  std::erase_if(_entries, [](const Entry& e) { return e.state->done; });
}

std::size_t Timers::PendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.state->done; }));
}

}  // namespace engine
