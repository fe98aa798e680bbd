/*
 * Checks that work handed to ExtendedMono runs in the right frame. The manual clock stands still
 * until Frame moves it, so the tests decide how much time passes and in how many frames.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/flow/ExtendedMono.h"

namespace {

struct ExtendedMonoTest : testing::Test {
  engine::ManualClock clock;
  engine::World world{clock};
  game::ExtendedMono& mono = world.ActiveScene().CreateObject("Waiter").AddComponent<game::ExtendedMono>();
  int runs = 0;

  void Frame(double seconds = 0.1) {
    clock.Advance(seconds);
    world.Tick();
  }
};

TEST_F(ExtendedMonoTest, AConditionThatHoldsAlreadyRunsItsActionAtOnceAndOnlyOnce) {
  mono.InvokeAtCondition([] { return true; }, [this] { ++runs; });
  EXPECT_EQ(runs, 1);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(runs, 1);
}

TEST_F(ExtendedMonoTest, AConditionIsCheckedEveryFrameUntilItHolds) {
  int frames = 0;
  mono.InvokeAtCondition([&] { return frames >= 3; }, [this] { ++runs; });
  // The counter grows after Frame returns, so the condition first holds inside the call made at 3,
  // and the run shows from 4 on.
  for (; frames < 6; ++frames) {
    EXPECT_EQ(runs, frames > 3 ? 1 : 0) << "frame " << frames;
    Frame();
  }
  EXPECT_EQ(runs, 1);
}

TEST_F(ExtendedMonoTest, ATimedWaitCountsScaledSeconds) {
  mono.InvokeAtTime(0.5f, [this] { ++runs; });
  // Four frames make 0.4 s, short of 0.5; the fifth reaches it.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_EQ(runs, 0);
  Frame();
  EXPECT_EQ(runs, 1);
}

}  // namespace
