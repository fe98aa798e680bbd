/*
 * Tests the Animator on a small rig whose clips push one arm sideways by a different amount per
 * state, so the arm's position tells which state plays and with what weight. A test adds states
 * and transitions to the rig's layer, calls Begin to hand them to the controller and the animator,
 * then steps a manual clock frame by frame. A frame first plays on and then looks at transitions,
 * and a state entered in a frame starts from zero there. The frame counts in the tests depend on
 * that.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::ConditionMode;

// An eighth of a second has an exact binary value, so steps add up without rounding: 4 frames are
// exactly half a second.
constexpr double kFrame = 0.125;

// Keeps the event names in the order they arrive, so tests can check the order as well as the
// count.
struct EventLog : engine::Component, engine::AnimationEventReceiver {
  std::vector<std::string> names;
  void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

// An object with one part, "Arm", that each state's clip pushes sideways by
// its own amount, so the pose tells which states are playing and how much.
struct Rig {
  engine::ManualClock clock;
  // The members below are built from one another, so their order matters: the world needs the
  // clock, the object the world, and the arm the object.
  engine::World world{clock};
  engine::GameObject& object = world.ActiveScene().CreateObject("hero");
  engine::GameObject& arm = object.CreateChild("Arm");
  engine::AnimatorController controller;
  engine::AnimatorLayer layer;
  // The layer's states hold plain pointers to these clips. Owning them through unique_ptr keeps
  // the addresses valid when the vector grows.
  std::vector<std::unique_ptr<AnimationClip>> clips;
  engine::Animator* animator = nullptr;

  Rig() {
    // A rest height of 1 shows whether a clip adds to the rest pose or overwrites it.
    arm.transform().SetLocalPosition({0, 1, 0});
    controller.AddParameter("Attack", AnimatorParameterType::Trigger)
        .AddParameter("Die", AnimatorParameterType::Trigger)
        .AddParameter("Run", AnimatorParameterType::Bool)
        .AddParameter("Attack mode", AnimatorParameterType::Int)
        .AddParameter("Speed", AnimatorParameterType::Float, 1.0f);
  }

  // Makes a clip and a state of the same name in the rig's layer, and returns the clip so that a
  // test can add events or channels to it. The layer names no default state; the tests start in
  // the state added first.
  AnimationClip& State(const std::string& name, float length, bool loop, float armShift) {
    clips.push_back(std::make_unique<AnimationClip>(name, length, loop));
    engine::ClipChannel shift;
    shift.part = "Arm";
    shift.property = engine::ClipProperty::Position;
    shift.amplitude = {armShift, 0, 0};
    shift.shape = engine::ClipShape::Curve;
    // One key of value 1 makes the curve constant, so the arm is shifted by the full amount at any
    // time in the clip.
    shift.curve = engine::AnimationCurve({{0, 1}});
    clips.back()->Add(shift);
    layer.states.push_back({name, clips.back().get(), 1.0f});
    return *clips.back();
  }

  // An empty from means the transition can be taken from any state. The exit time counts plays of
  // the state, so 1.5 is the middle of the second loop.
  void Transition(std::string from, std::string to, std::vector<engine::AnimatorCondition> conditions = {},
                  bool hasExitTime = false, float exitTime = 1.0f, float duration = 0.0f) {
    layer.transitions.push_back({std::move(from), std::move(to), std::move(conditions), hasExitTime, exitTime, duration});
  }

  // Must come after the states and transitions are set up and before Playing, which goes through
  // the animator pointer set here.
  void Begin() {
    controller.AddLayer(layer);
    animator = &object.AddComponent<engine::Animator>();
    animator->SetController(&controller);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(kFrame);
      world.Tick();
    }
  }

  // During a blend this is already the state being blended to.
  std::string Playing() const { return std::string(animator->CurrentState().name); }
  // The arm rests at x = 0, so x is exactly the shift that the clips add.
  float ArmShift() const { return arm.transform().LocalPosition().x; }
};

// Idle, Run, Attack and Death with the usual wiring.
struct Fighter : Rig {
  // Attack leaves by itself after one play, and Death has no transition out, so it holds. The
  // shifts 1 to 4 differ so that the arm tells the states apart.
  Fighter() {
    State("Idle", 1.0f, true, 1.0f);
    State("Run", 0.5f, true, 2.0f);
    State("Attack", 0.5f, false, 3.0f);
    State("Death", 1.0f, false, 4.0f);
    Transition("Idle", "Run", {{"Run", ConditionMode::If, 0}});
    Transition("Run", "Idle", {{"Run", ConditionMode::IfNot, 0}});
    // Both conditions must hold. The mode is never set in most tests and then counts as 0.
    Transition("Idle", "Attack", {{"Attack", ConditionMode::If, 0}, {"Attack mode", ConditionMode::Equals, 0}});
    Transition("Attack", "Idle", {}, true, 1.0f);
    Transition("", "Death", {{"Die", ConditionMode::If, 0}});
    Begin();
  }
};

TEST(Animator, StartsInTheDefaultStateAndPosesItsParts) {
  Fighter f;
  f.Frames(1);
  EXPECT_EQ(f.Playing(), "Idle");
  EXPECT_FLOAT_EQ(f.ArmShift(), 1.0f);
  EXPECT_FLOAT_EQ(f.arm.transform().LocalPosition().y, 1.0f);  // on top of the rest pose
}

TEST(Animator, ATriggerIsUsedUpByTheTransitionItFires) {
  Fighter f;
  f.animator->SetTrigger("Attack");
  f.Frames(1);
  EXPECT_EQ(f.Playing(), "Attack");
  f.Frames(4);  // the half-second attack ends and goes back to idle
  EXPECT_EQ(f.Playing(), "Idle");
  // A trigger that was still set would start another attack in the first of these frames and a
  // further one in the sixth, so the eighth would show Attack.
  f.Frames(8);
  EXPECT_EQ(f.Playing(), "Idle");
}

TEST(Animator, ATriggerWaitsUntilATransitionCanUseIt) {
  Fighter f;
  f.animator->SetInteger("Attack mode", 1);
  f.animator->SetTrigger("Attack");
  f.Frames(3);
  EXPECT_EQ(f.Playing(), "Idle");
  f.animator->SetInteger("Attack mode", 0);
  f.Frames(1);
  EXPECT_EQ(f.Playing(), "Attack");
  f.animator->SetTrigger("Attack");  // no transition from Attack tests it: it stays set
  // The attack ends in the fourth frame. That frame has made its transition, so the waiting
  // trigger is used in the next one.
  f.Frames(4);
  EXPECT_EQ(f.Playing(), "Idle");
  f.Frames(1);
  EXPECT_EQ(f.Playing(), "Attack");
  f.animator->ResetTrigger("Attack");
  f.Frames(12);
  EXPECT_EQ(f.Playing(), "Idle");
}

TEST(Animator, BoolConditionsHoldTheStateWhileTheyHold) {
  Fighter f;
  f.animator->SetBool("Run", true);
  // One frame to enter Run, then nine more, 1.125 seconds or 2.25 plays, so looping does not end
  // the state.
  f.Frames(10);
  EXPECT_EQ(f.Playing(), "Run");
  EXPECT_TRUE(f.animator->GetBool("Run"));
  EXPECT_FLOAT_EQ(f.ArmShift(), 2.0f);
  f.animator->SetBool("Run", false);
  f.Frames(1);
  EXPECT_EQ(f.Playing(), "Idle");
}

TEST(Animator, AnyStateTransitionsInterruptButDoNotRestartTheirTarget) {
  // Tried from Idle and from Run, as the transition names no source state.
  for (bool running : {false, true}) {
    Fighter f;
    f.animator->SetBool("Run", running);
    f.Frames(2);
    f.animator->SetTrigger("Die");
    f.Frames(1);
    EXPECT_EQ(f.Playing(), "Death") << running;
    f.Frames(3);
    f.animator->SetTrigger("Die");
    f.Frames(1);
    // Three frames and one more make 0.5 seconds of a one-second clip. A restart by the second
    // trigger would show 0 here.
    EXPECT_FLOAT_EQ(f.animator->CurrentState().normalizedTime, 0.5f) << "death kept playing";
  }
}

TEST(Animator, ExitTimeWaitsForTheStateToPlayThatFar) {
  Rig r;
  r.State("Idle", 1.0f, true, 1.0f);
  r.State("Wave", 1.0f, true, 2.0f);
  r.State("Bow", 1.0f, true, 3.0f);
  r.Transition("Idle", "Wave", {}, true, 1.5f);                                // on its own in the second loop
  r.Transition("Wave", "Bow", {{"Run", ConditionMode::If, 0}}, true, 0.75f);  // and a condition
  r.Begin();
  // 11 frames are 1.375 plays, just short of 1.5; the twelfth gets there.
  r.Frames(11);
  EXPECT_EQ(r.Playing(), "Idle");
  r.Frames(1);  // 1.5 plays
  EXPECT_EQ(r.Playing(), "Wave");
  r.animator->SetBool("Run", true);
  // The condition already holds, but 5 frames are 0.625 plays and the exit time is 0.75, which the
  // sixth reaches.
  r.Frames(5);
  EXPECT_EQ(r.Playing(), "Wave");
  r.Frames(1);
  EXPECT_EQ(r.Playing(), "Bow");
}

TEST(Animator, ATransitionWithADurationBlendsThePoses) {
  Rig r;
  r.State("Idle", 1.0f, true, 0.0f);
  r.State("Run", 1.0f, true, 4.0f);
  r.Transition("Idle", "Run", {{"Run", ConditionMode::If, 0}}, false, 1.0f, 0.5f);
  r.Begin();
  r.animator->SetBool("Run", true);
  r.Frames(1);
  EXPECT_EQ(r.Playing(), "Run");
  EXPECT_TRUE(r.animator->IsInTransition());
  // The first frame starts the blend, and two more cover 0.25 of its 0.5, giving an even mix of
  // shifts 0 and 4.
  r.Frames(2);
  EXPECT_FLOAT_EQ(r.ArmShift(), 2.0f);  // half way through the blend
  r.Frames(2);
  EXPECT_FALSE(r.animator->IsInTransition());
  EXPECT_FLOAT_EQ(r.ArmShift(), 4.0f);
}

TEST(Animator, EventsFireOncePerLoopAndOnceForASinglePlay) {
  Rig r;
  // Step is added before Start but lies later in the clip; the expected order follows the clip's
  // time.
  r.State("Walk", 1.0f, true, 0.0f).AddEvent("Step", 0.5f).AddEvent("Start", 0.0f);
  r.State("Fall", 0.5f, false, 0.0f).AddEvent("Land", 1.0f);
  r.Begin();
  auto& log = r.object.AddComponent<EventLog>();
  auto& deaf = r.object.AddComponent<EventLog>();
  deaf.SetEnabled(false);
  // 23 frames are 2.875 loops, which pass 0 and 0.5 three times each.
  r.Frames(23);  // not quite three loops
  const std::vector<std::string> walked = {"Start", "Step", "Start", "Step", "Start", "Step"};
  EXPECT_EQ(log.names, walked);
  EXPECT_TRUE(deaf.names.empty());
  log.names.clear();
  r.animator->Play("Fall");
  // The fall ends after 4 frames, and its event lies exactly on that end; the 12 frames of holding
  // must not fire it again.
  r.Frames(16);  // holds its end long after
  EXPECT_EQ(log.names, std::vector<std::string>{"Land"});
}

TEST(Animator, AReceiverMaySwapTheControllerFromAnEvent) {
  // Replaces the controller while the animator is still handing out events, so the animator must
  // not go on with the old one's state afterwards.
  struct Swapper : engine::Component, engine::AnimationEventReceiver {
    const engine::AnimatorController* next = nullptr;
    void OnAnimationEvent(const std::string&) override { gameObject().GetComponent<engine::Animator>()->SetController(next); }
  };
  Rig r;
  r.State("Walk", 0.25f, true, 1.0f).AddEvent("Swap", 0.5f);
  r.Begin();
  // Added after Begin just to let the rig build and own the clip; the state is then taken from the
  // back of the layer for the other controller.
  r.State("Sit", 1.0f, true, 5.0f);  // for a second controller
  engine::AnimatorController sitting;
  engine::AnimatorLayer seated;
  seated.states.push_back(r.layer.states.back());
  sitting.AddLayer(seated);
  r.object.AddComponent<Swapper>().next = &sitting;
  // The event lies at half of 0.25 seconds, so the very first frame reaches it.
  r.Frames(1);
  EXPECT_EQ(r.Playing(), "Sit");
  r.Frames(1);
  EXPECT_FLOAT_EQ(r.ArmShift(), 5.0f);
}

TEST(Animator, StateInfoFollowsStateAndAnimatorSpeed) {
  struct Case {
    const char* name;
    float animatorSpeed;
    float stateSpeed;
    double timeScale;
    bool unscaled;
    float normalizedAfterHalfASecond;
    float length;
  };
  // Four frames are 0.5 seconds, so the normalized time is 0.5 x both speeds / 2: at double speed,
  // 0.5. State speed also shortens the reported length, 2 / 2 = 1, while animator speed leaves it
  // at 2.
  const Case cases[] = {
      {"plain", 1, 1, 1, false, 0.25f, 2.0f},
      {"animator twice as fast", 2, 1, 1, false, 0.5f, 2.0f},
      {"state twice as fast", 1, 2, 1, false, 0.5f, 1.0f},
      {"frozen", 0, 1, 1, false, 0.0f, 2.0f},
      {"paused game", 1, 1, 0, false, 0.0f, 2.0f},
      {"paused game, real time", 1, 1, 0, true, 0.25f, 2.0f},
  };
  for (const auto& c : cases) {
    Rig r;
    r.State("Idle", 2.0f, true, 0.0f);
    r.layer.states.back().speed = c.stateSpeed;
    r.Begin();
    r.animator->SetSpeed(c.animatorSpeed);
    r.animator->SetUnscaledTime(c.unscaled);
    r.world.time().SetTimeScale(c.timeScale);
    r.Frames(4);
    engine::AnimatorStateInfo info = r.animator->CurrentState();
    EXPECT_FLOAT_EQ(info.normalizedTime, c.normalizedAfterHalfASecond) << c.name;
    EXPECT_FLOAT_EQ(info.length, c.length) << c.name;
    EXPECT_TRUE(info.loops) << c.name;
  }
}

TEST(Animator, PlayJumpsAtOnceAndNamesWhatItCannotFind) {
  Fighter f;
  f.Frames(1);
  // Throws away earlier lines so that the count below covers just the three bad calls.
  engine::log::TakeCaptured();
  f.animator->Play("Death", 0, 0.5f);
  // No frame has run since Play, so the jump must show at once.
  EXPECT_EQ(f.Playing(), "Death");
  EXPECT_FLOAT_EQ(f.animator->CurrentState().normalizedTime, 0.5f);
  f.animator->Play("Dance");
  f.animator->SetBool("Jump", true);
  f.animator->SetBool("Attack mode", true);
  auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("no state 'Dance'"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("no parameter 'Jump'"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("'Attack mode' is of type Int, not Bool"), std::string::npos) << lines[2];
  // Asking for an unknown state leaves the current one playing.
  EXPECT_EQ(f.Playing(), "Death");
}

TEST(Animator, MissingPartsAreNamedAndTheRestStillMoves) {
  Rig r;
  AnimationClip& clip = r.State("Idle", 1.0f, true, 1.0f);
  engine::ClipChannel tail = clip.Channels().front();
  tail.part = "Tail";
  // Two channels for the same missing part must still give a single line in the log.
  clip.Add(tail).Add(tail);
  engine::log::TakeCaptured();
  // The parts are looked up when the controller is set, so the line appears before the first
  // frame.
  r.Begin();
  auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("hero"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("no part 'Tail'"), std::string::npos) << lines[0];
  r.Frames(1);
  EXPECT_FLOAT_EQ(r.ArmShift(), 1.0f);
}

TEST(Animator, ChangingTheControllerPutsThePartsBackAtRest) {
  Fighter f;
  f.Frames(1);
  ASSERT_FLOAT_EQ(f.ArmShift(), 1.0f);
  f.animator->SetController(nullptr);
  // Checked before a tick: the call itself puts the arm back.
  EXPECT_EQ(f.arm.transform().LocalPosition(), glm::vec3(0, 1, 0));
  f.Frames(1);
  EXPECT_EQ(f.arm.transform().LocalPosition(), glm::vec3(0, 1, 0));
}

TEST(Animator, LayersAddUpByWeight) {
  Rig r;
  r.State("Idle", 1.0f, true, 1.0f);
  r.controller.AddLayer(r.layer);
  // The first layer is already with the controller, so the rig's layer can be emptied and filled
  // again for the second.
  r.layer = {};
  r.layer.name = "Upper";
  r.State("Aim", 1.0f, true, 10.0f);
  r.Begin();
  r.animator->SetLayerWeight(1, 0.5f);
  r.Frames(1);
  // The base layer adds its full 1 and the upper one half of 10, which makes 6.
  EXPECT_FLOAT_EQ(r.ArmShift(), 6.0f);
  EXPECT_EQ(std::string(r.animator->CurrentState(1).name), "Aim");
}

// A pulse that grows a part from its rest scale and back, leaving the scale of
// parts no clip scales to whoever else sets it (a scale tween).
TEST(Animator, AScaleChannelPulsesFromTheRestScaleAndSparesUnscaledParts) {
  Rig r;
  // A rest scale of 0 in y tells adding from multiplying: a product with 0 would stay 0.
  r.arm.transform().SetLocalScale({1, 0, 1});
  engine::GameObject& head = r.object.CreateChild("Head");
  r.State("Idle", 1.0f, false, 0.0f);
  engine::ClipChannel grow;
  grow.part = "Arm";
  grow.property = engine::ClipProperty::Scale;
  grow.amplitude = {0, 2, 0};
  grow.shape = engine::ClipShape::Curve;
  grow.curve = engine::AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}, engine::CurveInterpolation::Linear);
  r.clips.back()->Add(grow);
  r.Begin();
  r.Frames(4);  // half way
  head.transform().SetLocalScale({3, 3, 3});
  // The curve peaks at 1 half way, so the scale is the rest 0 plus 1 x 2.
  EXPECT_NEAR(r.arm.transform().LocalScale().y, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(r.arm.transform().LocalScale().x, 1.0f);
  // Nine frames in all are 1.125 seconds, past the end of the clip, where the curve is back at 0.
  r.Frames(5);  // held at its end
  EXPECT_NEAR(r.arm.transform().LocalScale().y, 0.0f, 1e-4f);
  EXPECT_EQ(head.transform().LocalScale(), glm::vec3(3, 3, 3));
}

}  // namespace
