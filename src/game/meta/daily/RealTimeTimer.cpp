/*
 * Measures a saved period against the wall clock in ticks since the year 1. IsTimeOut reloads the
 * saved moment into _data and corrects it, and ResetTimerToNow overwrites both. RemainingTime
 * computes from _data without loading, so one of the other two has to run first for it to reflect
 * the save.
 */
#include "game/meta/daily/RealTimeTimer.h"

#include <algorithm>
#include <ratio>
#include <utility>

#include "engine/platform/WallClock.h"
#include "game/persistence/LoadRecord.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// From 0001-01-01 to 1970-01-01, the system clock's epoch.
constexpr Ticks kTicksToUnixEpoch{621'355'968'000'000'000};

}  // namespace

RealTimeTimer::RealTimeTimer(const engine::WallClock& clock, std::string prefsKey, std::uint32_t durationInSeconds)
    : _clock(clock), _prefsKey(std::move(prefsKey)), _durationInSeconds(durationInSeconds) {}

std::int64_t RealTimeTimer::ToTicks(std::chrono::system_clock::time_point time) {
  return (std::chrono::duration_cast<Ticks>(time.time_since_epoch()) + kTicksToUnixEpoch).count();
}

std::chrono::system_clock::time_point RealTimeTimer::Now() const { return _clock.Now(); }

bool RealTimeTimer::IsTimeOut() {
  // A damaged record reads as never reset: the period is over rather than stuck.
  _data = LoadRecordOr(_prefsKey, SaveData{});
  const std::int64_t now = ToTicks(Now());
  // Before the year 1 is no moment of ours: read it as never reset.
  _data.DataForSerializable = std::max<std::int64_t>(_data.DataForSerializable, 0);
  // Without this, turning the clock back a day would add that day to the wait.
  if (_data.DataForSerializable > now) {
    _data.DataForSerializable = now;
    SaveSystem::Save(_prefsKey, _data);
  }
  const Ticks elapsed{now - _data.DataForSerializable};
  // Strictly greater: after exactly _durationInSeconds the period is not over yet, though
  // RemainingTime already gives 0.
  return elapsed > std::chrono::seconds(_durationInSeconds);
}

void RealTimeTimer::ResetTimerToNow() {
  _data.DataForSerializable = ToTicks(Now());
  SaveSystem::Save(_prefsKey, _data);
}

std::chrono::milliseconds RealTimeTimer::RemainingTime() const {
  const Ticks end = Ticks{_data.DataForSerializable} + std::chrono::seconds(_durationInSeconds);
  // The upper bound matters when the clock was turned back after _data was last set: with a 60 s
  // period and the clock 10 s behind the saved moment, 70 s becomes 60.
  const Ticks left = std::clamp(end - Ticks{ToTicks(Now())}, Ticks{0}, Ticks{std::chrono::seconds(_durationInSeconds)});
  return std::chrono::duration_cast<std::chrono::milliseconds>(left);
}

}  // namespace game
