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
/// The player may turn the device clock back. While the clock reads before the saved reset,
/// the period counts from the first reading seen behind it (saved too), so the timer never
/// waits longer than one period; once the clock is set right again, the period counts from
/// the reset as before, so turning the clock back and forth never runs it out early.
class RealTimeTimer {
 public:
  struct SaveData {
    WallClockTicks DataForSerializable = 0;
    /// The earliest reading seen before DataForSerializable since then; 0 while the clock
    /// has not gone back.
    WallClockTicks ClockBackAt = 0;
  };

  RealTimeTimer(const engine::WallClock& clock, std::string prefsKey, std::uint32_t durationInSeconds);

  const std::string& PrefsKey() const { return _prefsKey; }
  std::uint32_t DurationInSeconds() const { return _durationInSeconds; }

  /// More than the duration has passed since the saved reset.
  bool IsTimeOut();
  void ResetTimerToNow();
  /// Until the period ends, as the last IsTimeOut or ResetTimerToNow saw it; between zero and
  /// the duration.
  std::chrono::seconds RemainingTime() const;

 private:
  WallClockTicks Now() const;
  WallClockTicks Duration() const;
  // Where the period counts from at `now`.
  WallClockTicks PeriodStart(WallClockTicks now) const;
  void Save();

  const engine::WallClock& _clock;
  std::string _prefsKey;
  std::uint32_t _durationInSeconds;
  SaveData _data;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RealTimeTimer::SaveData, DataForSerializable, ClockBackAt)

}  // namespace game
