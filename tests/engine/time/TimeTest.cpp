/*
 * Feeds frame lengths to the game clock by hand and checks the physics steps it hands out and the
 * times it reports, with no world or real clock involved.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"

namespace {

// A step is 0.02 s of scaled time, and what a frame leaves over counts towards the next: two
// frames of 0.01 s make one step.
TEST(Time, PhysicsStepsFollowScaledTime) {
  struct Case {
    double timeScale;
    double frame;
    int frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {1.0, 0.02, 10, 10},    // one step a frame
      {1.0, 0.01, 10, 5},     // every other frame
      {1.0, 1.0 / 60, 60, 50},  // 60 fps over one second
      {0.5, 0.02, 10, 5},     // slow motion halves the steps
      {0.0, 0.02, 10, 0},     // paused: no physics at all
  };
  for (const auto& c : cases) {
    engine::Time time;
    time.SetTimeScale(c.timeScale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) steps += time.BeginFrame(c.frame);
    EXPECT_EQ(steps, c.expectedSteps) << "scale " << c.timeScale << " frame " << c.frame;
  }
}

TEST(Time, LongFramesAreCappedAndTheDebtDropped) {
  engine::Time time;
  time.SetMaxStepsPerFrame(4);
  EXPECT_EQ(time.BeginFrame(0.3), 4) << "15 steps owed, 4 allowed";
  // Had the other 11 steps been kept, this frame would owe 12 and return the limit of 4.
  EXPECT_EQ(time.BeginFrame(0.02), 1) << "the rest is not carried over";
  EXPECT_NEAR(time.UnscaledDeltaTime(), 0.02, 1e-12);
}

TEST(Time, ScaleAffectsGameTimeOnly) {
  engine::Time time;
  time.SetTimeScale(0);
  time.BeginFrame(0.1);
  EXPECT_EQ(time.DeltaTime(), 0.0);
  EXPECT_EQ(time.TimeSinceStart(), 0.0);
  EXPECT_NEAR(time.UnscaledTime(), 0.1, 1e-12);
  time.SetTimeScale(-3);
  EXPECT_EQ(time.TimeScale(), 0.0) << "negative scales clamp to a pause";
}

// The first step ends at 0.02 s, so both readings show that instead of the frame's 0.05 s until
// the step is closed.
TEST(Time, InsideAStepDeltaIsTheStep) {
  engine::Time time;
  time.BeginFrame(0.05);
  time.BeginFixedStep();
  EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.02);
  EXPECT_DOUBLE_EQ(time.TimeSinceStart(), 0.02);
  time.EndFixedStep();
  EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.05);
}

}  // namespace
