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
  if (now < _data.DataForSerializable) {
    Save(now);
    return false;
  }
  return now - _data.DataForSerializable > WallClockTicks{_durationInSeconds} * kTicksPerSecond;
}

void RealTimeTimer::ResetTimerToNow() { Save(Now()); }

std::chrono::seconds RealTimeTimer::RemainingTime() const {
  const WallClockTicks duration = WallClockTicks{_durationInSeconds} * kTicksPerSecond;
  const WallClockTicks left = _data.DataForSerializable + duration - Now();
  return std::chrono::seconds(std::clamp<WallClockTicks>(left, 0, duration) / kTicksPerSecond);
}

WallClockTicks RealTimeTimer::Now() const { return ToWallClockTicks(_clock.Now()); }

void RealTimeTimer::Save(WallClockTicks time) {
  _data.DataForSerializable = time;
  SaveSystem::Save(_prefsKey, _data);
}

}  // namespace game
