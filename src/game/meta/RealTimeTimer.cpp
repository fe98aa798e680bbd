/*
 * Measures a period between a saved reset and the wall clock, allowing for a clock set back.
 * IsTimeOut reloads the record and updates ClockBackAt; RemainingTime only uses the record in
 * memory, so call IsTimeOut or ResetTimerToNow first.
 */
#include "game/meta/RealTimeTimer.h"

#include <algorithm>
#include <utility>

#include "engine/platform/WallClock.h"
#include "game/persistence/LoadRecord.h"

namespace game {

RealTimeTimer::RealTimeTimer(const engine::WallClock& clock, std::string prefsKey, std::uint32_t durationInSeconds)
    : _clock(clock), _prefsKey(std::move(prefsKey)), _durationInSeconds(durationInSeconds) {}

bool RealTimeTimer::IsTimeOut() {
  _data = LoadRecordOr(_prefsKey, SaveData{});
  const WallClockTicks now = Now();
  const bool behind = now < _data.DataForSerializable;
  // Keeps the lowest reading. With a reset at 1000, a reading of 400 stores 400; a later 500
  // leaves it and counts 100 as elapsed, while 300 replaces it and starts again from zero.
  if (behind && (_data.ClockBackAt == 0 || now < _data.ClockBackAt)) {
    _data.ClockBackAt = now;
    Save();
  } else if (!behind && _data.ClockBackAt != 0) {
    _data.ClockBackAt = 0;
    Save();
  }
  return now - PeriodStart(now) > Duration();
}

void RealTimeTimer::ResetTimerToNow() {
  _data = {.DataForSerializable = Now(), .ClockBackAt = 0};
  Save();
}

std::chrono::seconds RealTimeTimer::RemainingTime() const {
  const WallClockTicks now = Now();
  const WallClockTicks left = PeriodStart(now) + Duration() - now;
  // The clamp covers a period already over, where `left` is negative. Part seconds are cut off, so
  // 1.5 seconds left gives 1.
  return std::chrono::seconds(std::clamp<WallClockTicks>(left, 0, Duration()) / kTicksPerSecond);
}

WallClockTicks RealTimeTimer::Now() const { return ToWallClockTicks(_clock.Now()); }

WallClockTicks RealTimeTimer::Duration() const { return WallClockTicks{_durationInSeconds} * kTicksPerSecond; }

WallClockTicks RealTimeTimer::PeriodStart(WallClockTicks now) const {
  const bool behind = now < _data.DataForSerializable;
  return behind && _data.ClockBackAt != 0 ? _data.ClockBackAt : _data.DataForSerializable;
}

void RealTimeTimer::Save() { SaveSystem::Save(_prefsKey, _data); }

}  // namespace game
