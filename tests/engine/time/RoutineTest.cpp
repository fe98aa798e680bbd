/*
 * Checks when routines and timers resume, in which order, and when they stop. The stage moves a
 * hand-driven clock by 0.1 s and ticks the world, so every expected result can be given as a frame
 * number. The count is 0 until the first tick, and a routine takes its first step inside the call
 * that starts it, which is why a routine started before any tick can log frame 0. Timers share the
 * frames with the routines and are checked against them for order. The last test drives a
 * scheduler directly, with no world around it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace {

using engine::Sequence;
using engine::Wait;

// Empty on purpose: routines need a component to belong to, and nothing more.
struct Owner : engine::Component {};

// Frames of 0.1 s real time; five physics steps each.
struct RoutineStage {
  engine::ManualClock clock;
  engine::World world{clock};
  Owner& owner = world.ActiveScene().CreateObject("owner").AddComponent<Owner>();
  std::vector<std::string> log;

  // The clock has to move before the tick, since the tick measures the time that has passed.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(0.1);
      world.Tick();
    }
  }
  long long Frame() const { return world.time().FrameCount(); }
};

// A wait of 1 s takes 10 frames of 0.1 s, or 20 when the scale halves each frame to 0.05 s. At
// scale 0 neither scaled time nor physics steps advance, so those waits never end, while real time
// and plain frames go on.
TEST(Routine, SecondsFollowTheScaledClockAndRealSecondsTheRealOne) {
  struct Case {
    const char* name;
    double timeScale;
    Wait wait;
    long long expectedFrame;  // frame in which the routine resumes; -1: never within 30
  };
  const Case cases[] = {
      {"scaled", 1.0, Wait::Seconds(1.0), 10},
      {"scaled at half speed", 0.5, Wait::Seconds(1.0), 20},
      {"scaled while paused", 0.0, Wait::Seconds(1.0), -1},
      {"real while paused", 0.0, Wait::RealSeconds(1.0), 10},
      {"zero seconds is the next frame", 1.0, Wait::Seconds(0), 1},
      {"one frame", 0.0, Wait::Frame(), 1},
      {"physics step while paused", 0.0, Wait::FixedStep(), -1},
  };
  for (const auto& c : cases) {
    RoutineStage s;
    s.world.time().SetTimeScale(c.timeScale);
    long long resumed = -1;
    bool first = true;
    // The first call, made by StartRoutine itself, hands back the wait under test. The second call
    // happens when that wait is over and notes the frame.
    s.owner.StartRoutine([&, wait = c.wait]() mutable {
      if (first) {
        first = false;
        return wait;
      }
      resumed = s.Frame();
      return Wait::Stop();
    });
    s.Frames(30);
    EXPECT_EQ(resumed, c.expectedFrame) << c.name;
  }
}

TEST(Routine, PhasesWithinOneFrame) {
  RoutineStage s;
  auto note = [&s](const char* what) { s.log.push_back(what + std::to_string(s.Frame())); };
  // Steps run one after another until a wait is met, so "start@" is logged before StartRoutine
  // returns.
  s.owner.StartRoutine(Sequence()
                           .Then([&] { note("start@"); })
                           .Wait(Wait::EndOfFrame())
                           .Then([&] { note("end@"); })
                           .Wait(Wait::FixedStep())
                           .Then([&] { note("step@"); })
                           .Wait(Wait::FixedStep())
                           .Then([&] { note("step@"); })
                           .Wait(Wait::Frame())
                           .Then([&] { note("frame@"); }));
  s.Frames(3);
  // Started before frame 1: its end comes first; each physics step resumes
  // one wait (frame 2 has five steps); a frame wait always means the next frame.
  EXPECT_EQ(s.log, (std::vector<std::string>{"start@0", "end@1", "step@2", "step@2", "frame@3"}));
}

TEST(Routine, UntilIsCheckedEachFrameFromTheNext) {
  RoutineStage s;
  bool open = true;
  long long resumed = -1;
  // The condition reads the variable by reference, so the test can open the gate between frames.
  s.owner.StartRoutine(Sequence().Wait(Wait::Until([&] { return open; })).Then([&] { resumed = s.Frame(); }));
  s.Frames(1);
  EXPECT_EQ(resumed, 1) << "already true: resumes in the next frame, not at once";

  resumed = -1;
  open = false;
  // The first routine has finished by now and cannot write to the shared result. This one is
  // checked in frames 2 to 4 while closed, and resumes in frame 5.
  s.owner.StartRoutine(Sequence().Wait(Wait::Until([&] { return open; })).Then([&] { resumed = s.Frame(); }));
  s.Frames(3);
  EXPECT_EQ(resumed, -1);
  open = true;
  s.Frames(1);
  EXPECT_EQ(resumed, 5);
}

TEST(Routine, StopOneOrAll) {
  RoutineStage s;
  int a = 0;
  int b = 0;
  // The parameter is a reference to the test's own counter, so the body may keep it after this
  // lambda has returned.
  auto counter = [](int& n) {
    return engine::RoutineBody([&n] {
      ++n;
      return Wait::Frame();
    });
  };
  auto first = s.owner.StartRoutine(counter(a));
  s.owner.StartRoutine(counter(b));
  s.Frames(1);
  s.owner.StopRoutine(first);
  s.Frames(1);
  // One step at the start and one in frame 1; it was stopped before frame 2. The other routine had
  // that frame as well, hence 3.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  s.owner.StopAllRoutines();
  s.Frames(1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(s.world.routines().Count(), 0u);
}

TEST(Routine, ForeverSequenceRepeatsAndAWaitlessOneDoesNotHang) {
  RoutineStage s;
  int ticks = 0;
  s.owner.StartRoutine(Sequence().Then([&] { ++ticks; }).Wait(Wait::Frame()).Forever());
  s.Frames(4);
  // One pass at the start plus one in each of the four frames.
  EXPECT_EQ(ticks, 5);

  int spins = 0;
  // With no wait in the sequence, the start call itself would never return if the passes were
  // simply repeated. Reaching the next line is the main check.
  s.owner.StartRoutine(Sequence().Then([&] { ++spins; }).Forever());
  EXPECT_LE(spins, 2);
}

// The scaled timer gains nothing during the four paused frames. It then needs five frames of 0.1 s
// to reach 0.5 s, which makes frame 9.
TEST(Timers, FireOnceOnScaledOrRealTimeAndCanBeDisposed) {
  RoutineStage s;
  std::vector<std::string> fired;
  auto& timers = s.world.timers();
  timers.After(0.5, [&] { fired.push_back("scaled@" + std::to_string(s.Frame())); });
  timers.AfterRealSeconds(0.3, [&] { fired.push_back("real@" + std::to_string(s.Frame())); });
  auto cancelled = timers.After(0.2, [&] { fired.push_back("cancelled"); });
  EXPECT_TRUE(cancelled.Pending());
  cancelled.Dispose();
  EXPECT_FALSE(cancelled.Pending());

  s.world.time().SetTimeScale(0);
  s.Frames(4);
  EXPECT_EQ(fired, (std::vector<std::string>{"real@3"})) << "real time runs while the game is paused";
  s.world.time().SetTimeScale(1);
  s.Frames(10);
  EXPECT_EQ(fired, (std::vector<std::string>{"real@3", "scaled@9"}));
  EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST(Timers, DelayedDestroyUsesScaledTime) {
  RoutineStage s;
  auto& doomed = s.world.ActiveScene().CreateObject("doomed");
  // After two frames 0.2 s have passed, which is short of 0.25 s; the third frame brings 0.3 s,
  // and the object has to be gone by the end of that tick.
  s.world.Destroy(doomed, 0.25);
  s.Frames(2);
  EXPECT_NE(s.world.ActiveScene().Find("doomed"), nullptr);
  s.Frames(1);
  EXPECT_EQ(s.world.ActiveScene().Find("doomed"), nullptr);
}

// The time scale stays at 1, so scaled and real clocks advance alike and a real timer can be
// ranked among scaled ones. Routines and timers alternate in due time but not in the order they
// are set, so running by kind or by creation would give another log.
TEST(Timers, TimersAndRoutinesDueInOneFrameRunInTheOrderTheyFellDue) {
  RoutineStage s;
  auto after = [&s](double seconds, const char* label) {
    s.owner.StartRoutine(Sequence().Wait(Wait::Seconds(seconds)).Then([&s, label] { s.log.push_back(label); }));
  };
  auto& timers = s.world.timers();
  // Due together at 0.3 s: the one set first runs first.
  after(0.3, "tie routine");
  timers.After(0.3, [&s] { s.log.push_back("tie timer"); });
  // All due in the frame that ends at 0.4 s (frames are 0.1 s), set in another order.
  after(0.35, "routine 0.35");
  timers.After(0.38, [&s] { s.log.push_back("timer 0.38"); });
  after(0.31, "routine 0.31");
  timers.AfterRealSeconds(0.33, [&s] { s.log.push_back("real timer 0.33"); });
  timers.After(0.32, [&s] { s.log.push_back("timer 0.32"); });
  s.Frames(3);
  EXPECT_EQ(s.log, (std::vector<std::string>{"tie routine", "tie timer"}));
  s.log.clear();
  s.Frames(1);
  EXPECT_EQ(s.log, (std::vector<std::string>{"routine 0.31", "timer 0.32", "real timer 0.33", "routine 0.35",
                                             "timer 0.38"}));
}

// However its owner's end came about, a routine never runs for an owner that
// is gone: the scheduler itself drops it.
TEST(RoutineScheduler, DropsARoutineWhoseOwnerIsGoneWithoutBeingStopped) {
  // The scheduler is given both the time and the real clock value, so they are declared first and
  // outlive it.
  engine::Time time;
  double realNow = 0;
  engine::RoutineScheduler scheduler(time, realNow);
  auto owner = std::make_unique<Owner>();
  int steps = 0;
  scheduler.Start(*owner, [&] {
    ++steps;
    return Wait::FixedStep();
  });
  scheduler.RunFixedStep();
  // One step came from the start call and one from the physics step.
  ASSERT_EQ(steps, 2);
  // Ends the owner without any stop call, leaving the scheduler to notice by itself.
  owner.reset();
  scheduler.RunFixedStep();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(scheduler.Count(), 0u);
}

}  // namespace
