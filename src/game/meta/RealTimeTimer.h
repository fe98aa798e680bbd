#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/meta/WallClockTicks.h"

namespace engine {
class WallClock;
}

namespace game {

/// A period on the wall clock that keeps running while the game is closed: the time of the
/// last reset is saved under PrefsKey at once. A timer never reset has run out.
///
/// The player may turn the device clock back. A reset time found ahead of the clock is moved
/// back to now (and saved), so the period then runs from the moment the clock went back: the
/// timer never waits longer than one period and never runs out twice for one change of clock.
class RealTimeTimer {
 public:
  struct SaveData {
    WallClockTicks DataForSerializable = 0;
  };

  RealTimeTimer(const engine::WallClock& clock, std::string prefsKey, std::uint32_t durationInSeconds);

  const std::string& PrefsKey() const { return _prefsKey; }
  std::uint32_t DurationInSeconds() const { return _durationInSeconds; }

  /// More than the duration has passed since the saved reset.
  bool IsTimeOut();
  void ResetTimerToNow();
  /// Until the period ends, from the reset time of the last IsTimeOut or ResetTimerToNow;
  /// between zero and the duration.
  std::chrono::seconds RemainingTime() const;

 private:
  WallClockTicks Now() const;
  void Save(WallClockTicks time);

  const engine::WallClock& _clock;
  std::string _prefsKey;
  std::uint32_t _durationInSeconds;
  SaveData _data;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RealTimeTimer::SaveData, DataForSerializable)

}  // namespace game
