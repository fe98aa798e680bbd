/*
 * Checks a settable wall clock that a world hands out as a service, while a hand-driven
 * ManualClock supplies the real time. Times that were set are compared exactly, as UTC text.
 * Readings of the machine's own clock are compared with bounds, since that clock keeps running
 * during the test.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"

namespace {

using namespace std::chrono_literals;

// The parse result is dereferenced unchecked, so the text must be a valid timestamp.
std::chrono::system_clock::time_point At(const char* text) { return *engine::ParseUtcTimestamp(text); }

TEST(WallClock, ASetClockMovesWithTheWorldsRealClockAndCanBeMovedEitherWay) {
  engine::ManualClock real;
  engine::World world(real);
  auto& clock = world.Service<engine::WallClock>();
  EXPECT_FALSE(clock.IsSet());

  clock.Set(At("2030-01-01T23:59:59.000Z"));
  world.time().SetTimeScale(0);  // a paused game still lives in real time
  real.Advance(1.5);               // one long frame, longer than a frame's clamped step
  world.Tick();
  // 23:59:59.000 plus the whole 1.5 s crosses midnight. A scaled or clamped step would fall short
  // of it.
  EXPECT_EQ(engine::FormatUtcTimestamp(clock.Now()), "2030-01-02T00:00:00.500Z");

  clock.Advance(-std::chrono::duration_cast<std::chrono::milliseconds>(48h));
  EXPECT_EQ(engine::FormatUtcTimestamp(clock.Now()), "2029-12-31T00:00:00.500Z");

  clock.Set(At("2031-06-01T12:00:00.000Z"));
  EXPECT_EQ(engine::FormatUtcTimestamp(clock.Now()), "2031-06-01T12:00:00.000Z");
}

TEST(WallClock, UnsetItReadsTheMachinesClockWithAnyOffset) {
  engine::ManualClock real;
  engine::World world(real);
  auto& clock = world.Service<engine::WallClock>();
  const auto before = std::chrono::system_clock::now();
  EXPECT_GE(clock.Now(), before);

  clock.Advance(std::chrono::duration_cast<std::chrono::milliseconds>(24h * 7));
  EXPECT_GE(clock.Now(), before + 24h * 7);

  clock.Set(At("2030-01-01T00:00:00.000Z"));
  // This has to drop the week's offset along with the set time, or the bound of before + 24h below
  // would fail.
  clock.UseSystemClock();
  EXPECT_FALSE(clock.IsSet());
  EXPECT_GE(clock.Now(), before);
  EXPECT_LT(clock.Now(), before + 24h);
}

}  // namespace
