/*
 * Rescales a system clock time to 100 ns ticks and shifts it from 1970 to the year 1.
 */
#include "game/meta/WallClockTicks.h"

namespace game {
namespace {

// From 0001-01-01 to 1970-01-01: 719162 days.
constexpr WallClockTicks kTicksBeforeUnixEpoch = 719'162LL * 86'400 * kTicksPerSecond;

}  // namespace

WallClockTicks ToWallClockTicks(std::chrono::system_clock::time_point time) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
      time.time_since_epoch());
  // 1970-01-01 00:00 UTC itself gives 621355968000000000.
  return kTicksBeforeUnixEpoch + sinceEpoch.count();
}

}  // namespace game
