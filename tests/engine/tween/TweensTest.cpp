/*
 * Runs tweens through a ticking world and checks the values they write, the frame in which they
 * end and the callbacks they make. The first tests call the ease functions alone. The others use a
 * stage that creates a tween, advances a number of frames and reads the target back. A tween is
 * held through a handle, while the service steps it from the world's tick, so the tests also cover
 * handles that outlive their tween, targets that are destroyed and callbacks that start or kill
 * tweens during that stepping.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenClock;

// Frames of 1/8 s, exact in binary, so that durations end on a frame.
constexpr double kFrame = 0.125;

// Declared in the order of need: the world takes the clock, and the service and the object come
// from the world.
struct TweensStage {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::Tweens& tweens = world.Service<engine::Tweens>();
  engine::GameObject& object = world.ActiveScene().CreateObject("mover");
  engine::Transform& transform = object.transform();

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(kFrame);
      world.Tick();
    }
  }
  // Rounds to whole frames, so times should be multiples of 0.125 s: 0.25 s gives 2 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
  float X() const { return transform.Position().x; }
  // Heads for y = 0 and z = 0 as well, so it is meant for a mover on the x axis. The ease is set
  // to linear so that values on the way are plain fractions of the distance.
  Tween MoveX(float to, float duration) {
    return tweens.Move(transform, {to, 0, 0}, duration).SetEase(Ease::Linear);
  }
};

// Turns the +Z axis and measures its heading in the XZ plane. atan2 gives results from -180 to
// 180, so a turn of 270 degrees reads as -90.
float YawDegrees(glm::quat q) {
  glm::vec3 forward = q * glm::vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// Relies on the enum values being consecutive with OutElastic as the last; an ease added after it
// is not covered until the bound is moved.
TEST(Ease, EveryEaseRunsFromZeroToOne) {
  for (int i = 0; i <= static_cast<int>(Ease::OutElastic); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(engine::ApplyEase(ease, 0.0f), 0.0f, 1e-5f) << engine::EnumName(ease);
    EXPECT_NEAR(engine::ApplyEase(ease, 1.0f), 1.0f, 1e-5f) << engine::EnumName(ease);
  }
}

TEST(Ease, MidpointsTellTheCurvesApart) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // InQuad gives 0.5 * 0.5 = 0.25, and OutQuad mirrors it to 1 - 0.25 = 0.75. InSine is 1 - cos(45
  // degrees), about 0.29289.
  const Case cases[] = {
      {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},      {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f},   {Ease::InSine, 0.29289f},
      {Ease::OutSine, 0.70711f}, {Ease::InOutSine, 0.5f},  {Ease::OutBounce, 0.76563f},
  };
  for (const auto& c : cases) EXPECT_NEAR(engine::ApplyEase(c.ease, 0.5f), c.atHalf, 1e-4f) << engine::EnumName(c.ease);
}

// Samples the curves at steps of 0.01 and keeps the extremes, so the test does not depend on where
// the peak lies.
TEST(Ease, BackOvershootsAndElasticSwingsPastTheEnd) {
  float highest = 0.0f;
  float lowest = 0.0f;
  float elasticHighest = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    float t = static_cast<float>(i) / 100.0f;
    highest = std::max(highest, engine::ApplyEase(Ease::OutBack, t));
    lowest = std::min(lowest, engine::ApplyEase(Ease::InBack, t));
    elasticHighest = std::max(elasticHighest, engine::ApplyEase(Ease::OutElastic, t));
  }
  EXPECT_GT(highest, 1.05f);
  EXPECT_LT(lowest, -0.05f);
  EXPECT_GT(elasticHighest, 1.05f);
}

// One second is 8 frames of 0.125 s; at half speed the scaled clock needs 16. The real clock
// ignores the scale, whether it is 0 or 2.
TEST(Tweens, DurationFollowsTheChosenClock) {
  struct Case {
    const char* name;
    TweenClock clock;
    double timeScale;
    int framesToComplete;  // -1: not within 40 frames
  };
  const Case cases[] = {
      {"scaled", TweenClock::Scaled, 1.0, 8},
      {"scaled at half speed", TweenClock::Scaled, 0.5, 16},
      {"scaled while paused", TweenClock::Scaled, 0.0, -1},
      {"real while paused", TweenClock::Real, 0.0, 8},
      {"real at double speed", TweenClock::Real, 2.0, 8},
  };
  for (const auto& c : cases) {
    TweensStage s;
    s.world.time().SetTimeScale(c.timeScale);
    int completedAt = -1;
    int completions = 0;
    s.MoveX(10, 1.0f).SetClock(c.clock).OnComplete([&] {
      ++completions;
      completedAt = static_cast<int>(s.world.time().FrameCount());
    });
    // Runs well past the expected end, so a completion reported twice would show in the counter.
    s.Frames(40);
    EXPECT_EQ(completedAt, c.framesToComplete) << c.name;
    if (c.framesToComplete < 0) {
      EXPECT_EQ(s.X(), 0.0f) << c.name;
      // A tween on a paused clock is waiting, not finished, and still counts as active.
      EXPECT_EQ(s.tweens.ActiveCount(), 1u) << c.name;
    } else {
      EXPECT_EQ(completions, 1) << c.name;
      EXPECT_EQ(s.X(), 10.0f) << c.name;
      EXPECT_EQ(s.tweens.ActiveCount(), 0u) << c.name;
    }
  }
}

TEST(Tweens, ValuesFollowTheEaseOnTheWay) {
  TweensStage s;
  s.MoveX(10, 1.0f);
  engine::GameObject& other = s.world.ActiveScene().CreateObject("other");
  s.tweens.Move(other.transform(), {0, 8, 0}, 1.0f).SetEase(Ease::InQuad);
  // Half the duration: linear gives 0.5 * 10 = 5, and InQuad gives 0.25 * 8 = 2.
  s.Frames(4);
  EXPECT_FLOAT_EQ(s.X(), 5.0f);
  EXPECT_FLOAT_EQ(other.transform().Position().y, 2.0f);
}

TEST(Tweens, SpeedSetsTheDurationFromTheDistance) {
  TweensStage s;
  s.transform.SetPosition({2, 0, 0});
  int moveDoneAt = -1;
  // The speed replaces the duration of 0. The distance is taken from the current position, 12 - 2
  // = 10, so the move lasts 2 s or 16 frames; measured from the origin it would last longer.
  s.MoveX(12, 0).SetSpeed(5).OnComplete([&] { moveDoneAt = static_cast<int>(s.world.time().FrameCount()); });
  engine::GameObject& turner = s.world.ActiveScene().CreateObject("turner");
  s.tweens.Rotate(turner.transform(), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 0)
      .SetEase(Ease::Linear)
      .SetSpeed(180);
  s.Frames(2);
  EXPECT_NEAR(YawDegrees(turner.transform().Rotation()), 45.0f, 1e-2f);  // 180 degrees per second
  s.Frames(6);
  EXPECT_FLOAT_EQ(s.X(), 7.0f);  // 10 m at 5 m/s: halfway after 1 s
  s.Frames(8);
  EXPECT_EQ(moveDoneAt, 16);
}

TEST(Tweens, LoopsRestartOrComeBack) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float atOneAndAHalf;
    float atEnd;
    int framesToComplete;  // -1: runs for ever
  };
  const Case cases[] = {
      {"restart three times", 3, LoopType::Restart, 5.0f, 10.0f, 24},
      {"yoyo twice ends at the start", 2, LoopType::Yoyo, 5.0f, 0.0f, 16},
      {"yoyo three times ends at the end", 3, LoopType::Yoyo, 5.0f, 10.0f, 24},
      {"for ever", -1, LoopType::Yoyo, 5.0f, 0.0f, -1},
  };
  // Twelve frames are one and a half rounds, where a restarted tween is halfway out and a yoyo
  // halfway back, both at 5. Sixteen frames complete the second round. The last 84 bring the total
  // to 100, enough for three rounds of 8 and for showing that the endless one goes on.
  for (const auto& c : cases) {
    TweensStage s;
    int completedAt = -1;
    Tween tween = s.MoveX(10, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
      completedAt = static_cast<int>(s.world.time().FrameCount());
    });
    s.Frames(12);
    EXPECT_FLOAT_EQ(s.X(), c.atOneAndAHalf) << c.name;
    s.Frames(4);
    if (c.type == LoopType::Yoyo) {
      EXPECT_FLOAT_EQ(s.X(), 0.0f) << c.name << ": back at the start after two rounds";
    }
    s.Frames(84);
    EXPECT_EQ(completedAt, c.framesToComplete) << c.name;
    EXPECT_EQ(tween.IsActive(), c.framesToComplete < 0) << c.name;
    if (c.framesToComplete > 0) {
      // A yoyo ends where its last round leads: at the start after an even number, at the target
      // after an odd one.
      EXPECT_FLOAT_EQ(s.X(), c.atEnd) << c.name;
    }
  }
}

TEST(Tweens, DelayWaitsAndTheStartIsTakenAfterIt) {
  TweensStage s;
  int completedAt = -1;
  s.MoveX(10, 1.0f).SetDelay(0.5f).OnComplete([&] { completedAt = static_cast<int>(s.world.time().FrameCount()); });
  s.Frames(3);
  EXPECT_EQ(s.X(), 0.0f);
  s.transform.SetPosition({4, 0, 0});  // moved by someone else while the tween waits
  s.Frames(5);                          // 0.5 s into the tween
  // The start value is read when the delay is over, so the way is from 4 to 10 and its middle is
  // 7. A start taken at creation would give 5.
  EXPECT_FLOAT_EQ(s.X(), 7.0f);
  s.Frames(4);
  // Four frames of delay and eight of movement.
  EXPECT_EQ(completedAt, 12);
}

TEST(Tweens, ZeroDurationEndsInItsFirstFrameAfterTheDelay) {
  TweensStage s;
  float alpha = 1.0f;
  int completedAt = -1;
  // The getter supplies the start value and the setter receives each new one. The object passed
  // first is the one the tween belongs to.
  s.tweens.To(s.object, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.0f)
      .SetDelay(0.25f)
      .OnComplete([&] { completedAt = static_cast<int>(s.world.time().FrameCount()); });
  // The delay of 0.25 s takes two frames. After one of them the value must be untouched, although
  // there is no duration left to wait for.
  s.Frames(1);
  EXPECT_EQ(alpha, 1.0f);
  s.Frames(1);
  EXPECT_EQ(alpha, 0.0f);
  EXPECT_EQ(completedAt, 2);
}

TEST(Tweens, KillStopsWhereItIsUnlessAskedToComplete) {
  for (bool complete : {false, true}) {
    TweensStage s;
    int completions = 0;
    Tween tween = s.MoveX(10, 1.0f).OnComplete([&] { ++completions; });
    // Four of eight frames bring the mover to 5, where a plain kill leaves it. A kill with
    // completion puts it on 10 and makes the completion callback once.
    s.Frames(4);
    tween.Kill(complete);
    tween.Kill(complete);  // a second kill of an ended tween does nothing
    s.Frames(8);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(s.X(), complete ? 10.0f : 5.0f) << complete;
    EXPECT_EQ(completions, complete ? 1 : 0) << complete;
    EXPECT_EQ(s.tweens.ActiveCount(), 0u);
  }
}

// After one frame of a 5 s delay the tween has not begun to move, yet completion has to write the
// target. The comparison is exact, so the target itself must be written and not a value close to
// it.
TEST(Tweens, KillWithCompletionBeforeTheDelayEndsStillLandsOnTheTarget) {
  TweensStage s;
  s.transform.SetPosition({0, 0, 3});
  Tween tween = s.tweens.Move(s.transform, {1, 2, 3}, 1.0f).SetDelay(5.0f);
  s.Frames(1);
  tween.Kill(true);
  EXPECT_EQ(s.transform.Position(), glm::vec3(1, 2, 3));
}

TEST(Tweens, KillTweensOfEndsOnlyThatObjectsTweens) {
  TweensStage s;
  engine::GameObject& other = s.world.ActiveScene().CreateObject("other");
  s.MoveX(10, 1.0f);
  s.tweens.Scale(s.transform, {2, 2, 2}, 1.0f);
  Tween kept = s.tweens.Move(other.transform(), {0, 5, 0}, 1.0f);
  s.Frames(2);
  // The result is the number of tweens ended: the move and the scale belong to this object,
  // although they were created with its transform. The tween of the other object is left running.
  EXPECT_EQ(s.tweens.KillTweensOf(s.object, true), 2);
  EXPECT_EQ(s.X(), 10.0f);
  EXPECT_EQ(s.transform.LocalScale(), glm::vec3(2, 2, 2));
  EXPECT_TRUE(kept.IsActive());
}

TEST(Tweens, AHandleOfAnEndedTweenDoesNotReachItsSlotsNextTween) {
  TweensStage s;
  Tween old = s.MoveX(10, 0.125f);
  s.Frames(1);
  ASSERT_FALSE(old.IsActive());
  Tween next = s.MoveX(20, 1.0f);  // reuses the pool slot
  // Let through to the new tween, the delay would hold the mover at 10 and the kill would end the
  // tween at once. On an ended tween the setter still returns something that can be chained, and
  // neither call has an effect.
  old.SetDelay(100).Kill(true);
  EXPECT_TRUE(next.IsActive());
  s.Frames(8);
  EXPECT_FLOAT_EQ(s.X(), 20.0f);
}

// Covers both kinds of target: one tween loses its whole object, the other a single component
// whose object stays. The second one's getter and setter reach that component by reference, so a
// step taken after its destruction would touch something that is gone.
TEST(Tweens, ADestroyedTargetEndsItsTweensSilently) {
  TweensStage s;
  struct Fader : engine::Component {
    float alpha = 1.0f;
  };
  engine::GameObject& faded = s.world.ActiveScene().CreateObject("faded");
  auto& fader = faded.AddComponent<Fader>();
  int calls = 0;
  Tween move = s.MoveX(10, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Tween fade = s.tweens.To(fader, [&] { return fader.alpha; }, [&](float a) { fader.alpha = a; }, 0.0f, 1.0f)
                   .OnComplete([&] { ++calls; });
  s.Frames(2);
  // The two frames before this made update calls as they should; the count from here on must stay
  // at zero.
  calls = 0;
  s.world.Destroy(s.object);
  s.world.Destroy(fader);
  s.world.FlushDestroyed();
  s.Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(s.tweens.ActiveCount(), 0u);
}

// The expected height is the straight line plus an arc of 4 * u * (1 - u) times the jump height,
// where u runs from 0 to 1 in each hop. For one jump at 0.25 s the line is at 0.5 and the arc at 2
// * 4 * 0.25 * 0.75 = 1.5. With two jumps the same moment is the middle of the first hop, which
// adds the full 2.
TEST(Tweens, JumpArcsAboveTheStraightLine) {
  struct Case {
    int jumps;
    double at;
    glm::vec3 expected;
  };
  const Case cases[] = {
      {1, 0.5, {2, 2 + 1, 0}},  // line at y = 1 (halfway to 2), plus the full height
      {1, 0.25, {1, 0.5f + 1.5f, 0}},
      {2, 0.25, {1, 0.5f + 2, 0}},  // top of the first of two hops
      {2, 0.5, {2, 1, 0}},          // landing between the hops
      {2, 1.0, {4, 2, 0}},
  };
  for (const auto& c : cases) {
    TweensStage s;
    s.tweens.Jump(s.transform, {4, 2, 0}, 2.0f, c.jumps, 1.0f).SetEase(Ease::Linear);
    s.Seconds(c.at);
    glm::vec3 p = s.transform.Position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.jumps << " jumps at " << c.at;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.jumps << " jumps at " << c.at;
  }
}

TEST(Tweens, RotationsSlerpOrTurnAllTheWay) {
  TweensStage s;
  engine::GameObject& spinner = s.world.ActiveScene().CreateObject("spinner");
  s.tweens.Rotate(s.transform, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0f).SetEase(Ease::Linear);
  // A full turn ends in the orientation it began with, so blending between the two orientations
  // would not move at all. The angle itself has to grow from 0 to 360.
  s.tweens.RotateBy(spinner.transform(), {0, 360, 0}, 1.0f).SetEase(Ease::Linear);
  s.Frames(4);
  EXPECT_NEAR(YawDegrees(s.transform.Rotation()), 45.0f, 1e-3f);
  // Half a turn may read as 180 or -180 after rounding, hence the absolute value.
  EXPECT_NEAR(std::abs(YawDegrees(spinner.transform().Rotation())), 180.0f, 1e-3f);
  s.Frames(2);
  EXPECT_NEAR(YawDegrees(spinner.transform().Rotation()), -90.0f, 1e-3f);  // 270 of the turn
  s.Frames(2);
  EXPECT_NEAR(YawDegrees(spinner.transform().Rotation()), 0.0f, 1e-3f);
}

// The parent stands at x = 100, so a local target of (0, 4, 0) must end at (100, 4, 0) in the
// world. The rotation keeps its default ease, which does not matter because it is checked at its
// end.
TEST(Tweens, LocalTweensWorkInTheParentsSpace) {
  TweensStage s;
  engine::GameObject& child = s.object.CreateChild("child");
  s.transform.SetPosition({100, 0, 0});
  s.tweens.LocalMove(child.transform(), {0, 4, 0}, 1.0f).SetEase(Ease::Linear);
  s.tweens.LocalRotate(child.transform(), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0f);
  s.Frames(8);
  EXPECT_EQ(child.transform().Position(), glm::vec3(100, 4, 0));
  EXPECT_NEAR(YawDegrees(child.transform().LocalRotation()), 90.0f, 1e-3f);
}

TEST(Tweens, ColoursAndCustomCurves) {
  TweensStage s;
  glm::vec4 colour(1, 1, 1, 1);
  s.tweens.To(s.object, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0, 0.5f, 1, 0), 1.0f)
      .SetEase(Ease::Linear);
  // A flash that rises and falls again: the curve's end time maps to the tween's end.
  engine::AnimationCurve flash({{0, 0}, {1, 1}, {2, 0}}, engine::CurveInterpolation::Linear);
  // Starts outside the curve's range, so a setter that was never called would be noticed.
  float flashed = -1.0f;
  s.tweens.To(s.object, [] { return 0.0f; }, [&](float v) { flashed = v; }, 1.0f, 2.0f).SetEase(flash);
  s.Frames(8);
  EXPECT_EQ(colour, glm::vec4(0, 0.5f, 1, 0));
  EXPECT_FLOAT_EQ(flashed, 1.0f);
  s.Frames(4);
  // At 1.5 s the curve is halfway down from 1 to 0. At its end it returns 0, so the tween finishes
  // on its start value and not on the target of 1.
  EXPECT_FLOAT_EQ(flashed, 0.5f);
  s.Frames(4);
  EXPECT_FLOAT_EQ(flashed, 0.0f);
}

// The move lasts two frames and logs 5, then 10, and the update of the last step comes before the
// completion. The callback starts the way back during frame 2. Had that tween been stepped in the
// same frame, the mover would be at 0 after frame 3 instead of 5.
TEST(Tweens, UpdateCallbacksRunEachStepAndChainedTweensStartNextFrame) {
  TweensStage s;
  std::vector<std::string> log;
  s.MoveX(10, 0.25f)
      .OnUpdate([&] { log.push_back("update " + std::to_string(s.X())); })
      .OnComplete([&] {
        log.push_back("done");
        s.MoveX(0, 0.25f).OnComplete([&] { log.push_back("back"); });
      });
  s.Frames(3);
  const std::vector<std::string> expected = {"update 5.000000", "update 10.000000", "done"};
  EXPECT_EQ(log, expected);
  EXPECT_FLOAT_EQ(s.X(), 5.0f);  // the chained tween got the third frame only
  s.Frames(1);
  EXPECT_EQ(log.back(), "back");
}

// Each of the four update calls adds 100 tweens while the service is in the middle of stepping.
// The stepping code therefore must not hold on to references or iterators that growth of the pool
// would invalidate. The added tweens last one frame, so one more tick after the fourth empties the
// pool.
TEST(Tweens, CallbacksMayStartManyTweensWhileThePoolRuns) {
  TweensStage s;
  std::vector<Tween> started;
  float value = 0.0f;
  s.tweens.To(s.object, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).OnUpdate([&] {
    for (int i = 0; i < 100; ++i) started.push_back(s.tweens.Scale(s.transform, {2, 2, 2}, 0.125f));
  });
  s.Frames(4);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(started.size(), 400u);
  s.Frames(1);
  EXPECT_EQ(s.tweens.ActiveCount(), 0u);
  EXPECT_EQ(s.transform.LocalScale(), glm::vec3(2, 2, 2));
}

// The loops are endless, so nothing but the kill can end this tween; after the third update, the
// seven remaining frames must bring no further call.
TEST(Tweens, ACallbackMayKillItsOwnTween) {
  TweensStage s;
  int updates = 0;
  // Declared before it is assigned because the callback captures the handle by reference. The
  // callback first runs in a later frame, when the handle refers to the tween.
  Tween tween;
  tween = s.MoveX(10, 1.0f).SetLoops(-1).OnUpdate([&] {
    if (++updates == 3) tween.Kill();
  });
  s.Frames(10);
  EXPECT_EQ(updates, 3);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
