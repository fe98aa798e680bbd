#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine {
RoutineScheduler::RoutineScheduler(const Time& time, const double& realNow) : _time(time), _realNow(realNow) {}

RoutineHandle RoutineScheduler::Start(const Object& owner, RoutineBody body) {
  unsigned long long id = _nextId++;
  _entries.push_back(Entry{id, &owner, std::move(body)});
  ++_walking;
  Resume(_entries.size() - 1);
  --_walking;
  bool running = std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id; });
  Compact();
  return running ? RoutineHandle(id) : RoutineHandle();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : _entries) {
    if (entry.id == handle.Id() && handle) entry.id = 0;
  }
  Compact();
}

void RoutineScheduler::StopAll(const Object& owner) {
  for (auto& entry : _entries) {
    if (entry.owner == &owner) entry.id = 0;
  }
  Compact();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.id != 0; }));
}

void RoutineScheduler::RunFixedStep() { RunPhase(Wait::Kind::FixedStep); }
void RoutineScheduler::RunEndOfFrame() { RunPhase(Wait::Kind::EndOfFrame); }

void RoutineScheduler::RunPhase(Wait::Kind kind) {
  ++_serial;
  ++_walking;
  // By index, re-reading the size: routines started by a step are appended
  // but, having set their wait in this run, are not due in it.
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = _entries[i];
    if (!Live(entry)) continue;
    if (entry.wait.GetKind() == kind && entry.waitSerial < _serial) Resume(i);
  }
  --_walking;
  Compact();
}

void RoutineScheduler::RunFrame(Timers& timers) {
  ++_serial;
  ++_walking;
  _due.clear();
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = _entries[i];
    if (!Live(entry) || !FellDueThisFrame(entry)) continue;
    const Wait::Kind kind = entry.wait.GetKind();
    const bool timed = kind == Wait::Kind::ScaledSeconds || kind == Wait::Kind::RealSeconds;
    long long late = timed ? LateBy(_time, _realNow, kind == Wait::Kind::RealSeconds, entry.resumeAt)
                           : LateByWholeFrame(_time);
    _due.push_back({late, entry.order, false, i});
  }
  timers.CollectDue(_due);
  std::sort(_due.begin(), _due.end());
  // Whatever runs here and starts or sets a wait waits for a later frame. An
  // entry that was stopped meanwhile keeps its place with a zero id.
  for (const DueWait& due : _due) {
    if (due.timer) {
      timers.Fire(due.index);
      continue;
    }
    const Entry& entry = _entries[due.index];
    if (entry.id == 0) continue;
    if (entry.wait.GetKind() == Wait::Kind::Until && entry.wait.Condition() && !entry.wait.Condition()()) continue;
    Resume(due.index);
  }
  --_walking;
  Compact();
  timers.Compact();
}

bool RoutineScheduler::Live(Entry& entry) {
  // A routine never outlives its owner, even one whose end missed StopAll.
  if (entry.id != 0 && !entry.owner) entry.id = 0;
  return entry.id != 0;
}

bool RoutineScheduler::FellDueThisFrame(const Entry& entry) const {
  if (_time.FrameCount() <= entry.waitFrame) return false;
  switch (entry.wait.GetKind()) {
    case Wait::Kind::Frame:
    case Wait::Kind::Until: return true;
    case Wait::Kind::ScaledSeconds: return Time::Reached(_time.FrameTime(), entry.resumeAt);
    case Wait::Kind::RealSeconds: return Time::Reached(_realNow, entry.resumeAt);
    default: return false;
  }
}

void RoutineScheduler::Resume(std::size_t index) {
  unsigned long long id = _entries[index].id;
  // Moved out for the call: the step may start routines and grow the list.
  RoutineBody body = std::move(_entries[index].body);
  Wait next = Wait::Stop();
  Guarded(_entries[index].owner.Get(), "Routine", [&] { next = body(); });
  Entry& entry = _entries[index];
  if (entry.id != id) return;  // stopped by its own step
  if (next.GetKind() == Wait::Kind::Stop) {
    entry.id = 0;
    return;
  }
  entry.body = std::move(body);
  SetWait(entry, std::move(next));
}

void RoutineScheduler::SetWait(Entry& entry, Wait wait) {
  entry.waitFrame = _time.FrameCount();
  entry.waitSerial = _serial;
  entry.order = NextWaitOrder();
  if (wait.GetKind() == Wait::Kind::ScaledSeconds) entry.resumeAt = _time.FrameTime() + wait.GetSeconds();
  if (wait.GetKind() == Wait::Kind::RealSeconds) entry.resumeAt = _realNow + wait.GetSeconds();
  entry.wait = std::move(wait);
}

void RoutineScheduler::Compact() {
  if (_walking > 0) return;
  std::erase_if(_entries, [](const Entry& e) { return e.id == 0; });
}

}  // namespace engine
