#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class WallClock;
}

namespace game {

/// A period on the calendar clock that keeps running while the game is closed: the moment of
/// its last reset is saved under PrefsKey, and the period is over once DurationInSeconds have
/// passed since then by the wall clock.
///
/// The player may turn the device's clock back. A saved moment that lies ahead of the clock is
/// moved back to the clock's reading (and saved), so the period never lasts longer than its
/// duration from any moment the game looks, the time left is never negative, and turning the
/// clock back never ends a period.
class RealTimeTimer {
 public:
  /// The saved moment: 100-nanosecond ticks since 0001-01-01 00:00 UTC.
  struct SaveData {
    std::int64_t DataForSerializable = 0;
    bool operator==(const SaveData&) const = default;
  };

  RealTimeTimer(const engine::WallClock& clock, std::string prefsKey, std::uint32_t durationInSeconds);

  /// The period has passed since the last reset; a timer never reset has always run out.
  bool IsTimeOut();
  /// Starts the period again from now, saved at once.
  void ResetTimerToNow();
  /// From now to the end of the period, as of the last IsTimeOut or ResetTimerToNow: 0 once it
  /// is over, never more than the duration.
  std::chrono::milliseconds RemainingTime() const;

  const std::string& PrefsKey() const { return _prefsKey; }
  std::uint32_t DurationInSeconds() const { return _durationInSeconds; }

  static std::int64_t ToTicks(std::chrono::system_clock::time_point time);

 private:
  std::chrono::system_clock::time_point Now() const;

  const engine::WallClock& _clock;
  std::string _prefsKey;
  std::uint32_t _durationInSeconds;
  SaveData _data;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RealTimeTimer::SaveData, DataForSerializable)

}  // namespace game
