#pragma once

#include <chrono>
#include <cstdint>

namespace game {

/// Saved times of real-time rules are counts of 100 ns ticks since 0001-01-01 00:00 UTC.
using WallClockTicks = std::int64_t;

inline constexpr WallClockTicks kTicksPerSecond = 10'000'000;

/// `time` in ticks since the year 1.
WallClockTicks ToWallClockTicks(std::chrono::system_clock::time_point time);

}  // namespace game
