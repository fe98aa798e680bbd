/*
 * Plays the generated box-rig clips through a real Animator and checks the pose of each part at
 * chosen moments. A test builds a BoxCharacter from a tuning, starts a state by clip name, then
 * steps a manual clock and ticks the world, so the clips act on the objects' local transforms,
 * which the assertions read back. Expected angles and offsets come from the same tuning that built
 * the clips. Tests that need an exact extreme use lengths that are whole numbers of frames, so
 * that the extreme falls on a sampled frame.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BoxRigClips.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// An eighth of a second is exact in binary, so repeated steps add up without rounding and four of
// them are exactly 0.5 s.
constexpr double kBoxRigFrame = 0.125;

// Rotation about x (or z), in degrees, of a part turned about that axis alone.
float Pitch(const engine::GameObject& part) {
  // A turn by angle a about x has x = sin(a/2) and w = cos(a/2), so atan2 gives half the angle. At
  // 90 degrees both are about 0.707, atan2 gives 45 degrees, and doubling restores 90.
  glm::quat q = part.transform().LocalRotation();
  return glm::degrees(2.0f * std::atan2(q.x, q.w));
}
float Roll(const engine::GameObject& part) {
  glm::quat q = part.transform().LocalRotation();
  return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

// A character of boxes: a visual object under the root, the parts flat under it.
struct BoxCharacter {
  // Members initialise in declaration order, and later ones use earlier ones: the world takes the
  // clock, Part() needs visual, and gun hangs from rightArm. Reordering them would use references
  // before they are bound.
  engine::ManualClock clock;
  engine::World world{clock};
  engine::GameObject& visual = world.ActiveScene().CreateObject("Hero").CreateChild("Visual");
  engine::GameObject& body = Part("Body", {0, 1.1f, 0});
  engine::GameObject& leftArm = Part("LeftArm", {-0.4f, 1.5f, 0});
  engine::GameObject& rightArm = Part("RightArm", {0.4f, 1.5f, 0});
  engine::GameObject& leftLeg = Part("LeftLeg", {-0.2f, 0.8f, 0});
  engine::GameObject& rightLeg = Part("RightLeg", {0.2f, 0.8f, 0});
  engine::GameObject& gun = rightArm.CreateChild("Gun");
  // Owns the clips; the controller's states hold only plain pointers to them, so they must stay
  // alive while the animator plays.
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  engine::AnimatorController controller;
  engine::Animator& animator = visual.AddComponent<engine::Animator>();

  explicit BoxCharacter(const engine::BoxRigTuning& tuning, bool enemy = false) {
    visual.CreateChild("Head").transform().SetLocalPosition({0, 1.8f, 0});
    gun.transform().SetLocalPosition({0, -0.6f, 0.2f});
    clips = enemy ? engine::MakeEnemyClips(tuning) : engine::MakeCharacterClips(tuning);
    engine::AnimatorLayer layer;
    // Each state takes its clip's own name, which is what lets Play() be called with clip names.
    for (auto& clip : clips) layer.states.push_back({clip->Name(), clip.get(), 1.0f});
    controller.AddLayer(layer);
    animator.SetController(&controller);
  }

  engine::GameObject& Part(const std::string& name, glm::vec3 at) {
    engine::GameObject& part = visual.CreateChild(name);
    part.transform().SetLocalPosition(at);
    return part;
  }

  void Play(const std::string& state, int frames) {
    animator.Play(state);
    Frames(frames);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.Advance(kBoxRigFrame);
      world.Tick();
    }
  }
};

// Whole-frame lengths put the key moments on ticks: a run of 0.5 s reaches its quarter at frame 1,
// a finish of 0.5 s its middle at frame 2, a shot of 0.25 s restarts at frame 2, and an attack of
// 1 s ends at frame 8.
engine::BoxRigTuning OnTheFrameGrid() {
  engine::BoxRigTuning t;
  t.runLength = 0.5f;
  t.finishLength = 0.5f;
  t.shootLength = 0.25f;
  t.attackLength = 1.0f;
  return t;
}

TEST(BoxRigClips, NamesTheClipsTheControllersUse) {
  engine::BoxRigTuning tuning;
  std::vector<std::string> names;
  for (auto& clip : engine::MakeCharacterClips(tuning)) names.push_back(clip->Name());
  for (auto& clip : engine::MakeEnemyClips(tuning)) names.push_back(clip->Name());
  // The comparison covers order and count as well as names; Run appears twice because each set has
  // its own.
  const std::vector<std::string> expected = {"Idle", "Run", "Shoot", "Death", "Finish", "Rise", "Run", "Attack"};
  EXPECT_EQ(names, expected);
}

TEST(BoxRigClips, RunSwingsLegsAgainstEachOtherAndArmsAgainstLegs) {
  engine::BoxRigTuning tuning = OnTheFrameGrid();
  BoxCharacter c(tuning);
  c.Play("Run", 1);  // a quarter stride: the swing at its widest
  EXPECT_NEAR(Pitch(c.leftLeg), tuning.runLegSwing, 1e-3f);
  EXPECT_NEAR(Pitch(c.rightLeg), -tuning.runLegSwing, 1e-3f);
  EXPECT_NEAR(Pitch(c.leftArm), -tuning.runArmSwing, 1e-3f);
  EXPECT_NEAR(Pitch(c.rightArm), tuning.runArmSwing, 1e-3f);
  EXPECT_NEAR(c.body.transform().LocalPosition().y, 1.1f + tuning.runBodyBob, 1e-5f);
  EXPECT_NEAR(Pitch(c.body), tuning.runLean, 1e-3f);
  EXPECT_EQ(c.leftLeg.transform().LocalPosition(), glm::vec3(-0.2f, 0.8f, 0)) << "rotates about its joint only";

  // A second character with twice the swing shows that the pose follows the tuning and is not a
  // fixed angle.
  engine::BoxRigTuning wider = tuning;
  wider.runLegSwing *= 2;
  BoxCharacter w(wider);
  w.Play("Run", 1);
  EXPECT_NEAR(Pitch(w.leftLeg), 2 * tuning.runLegSwing, 1e-3f);
}

TEST(BoxRigClips, IdleBreathesWithinItsBob) {
  engine::BoxRigTuning tuning;
  BoxCharacter c(tuning);
  // Starting values far outside the body's height of about 1.1 make the first frame replace both.
  float lowest = 10;
  float highest = -10;
  for (int i = 0; i < 24; ++i) {
    // Play() is not called here, so the test also relies on the controller starting in Idle, the
    // first clip in the list.
    c.Frames(1);
    lowest = std::min(lowest, c.body.transform().LocalPosition().y);
    highest = std::max(highest, c.body.transform().LocalPosition().y);
  }
  EXPECT_GE(lowest, 1.1f - tuning.idleBob - 1e-5f);
  EXPECT_LE(highest, 1.1f + tuning.idleBob + 1e-5f);
  // A full bob spans twice idleBob. Asking for more than one idleBob tolerates frames that miss
  // the peaks but fails for a body that stays still.
  EXPECT_GT(highest - lowest, tuning.idleBob);
}

TEST(BoxRigClips, ShootAimsAndKicksTheGunBackBetweenShots) {
  engine::BoxRigTuning tuning = OnTheFrameGrid();
  BoxCharacter c(tuning);
  c.Play("Shoot", 1);  // mid shot
  EXPECT_LT(c.gun.transform().LocalPosition().z, 0.2f);
  // Forward is negative pitch, so a smaller value means the kick lifts the arm beyond its aiming
  // angle.
  EXPECT_LT(Pitch(c.rightArm), -tuning.aimArmsForward);
  c.Frames(1);  // the next shot starts
  EXPECT_NEAR(c.gun.transform().LocalPosition().z, 0.2f, 1e-5f);
  EXPECT_NEAR(Pitch(c.rightArm), -tuning.aimArmsForward, 1e-3f);
  EXPECT_NEAR(Pitch(c.leftArm), -tuning.aimArmsForward, 1e-3f);
}

TEST(BoxRigClips, DeathFallsOverAndStaysDown) {
  engine::BoxRigTuning tuning;
  BoxCharacter c(tuning);
  c.Play("Death", 1);
  EXPECT_GT(Pitch(c.visual), -tuning.deathFall / 2);
  c.Frames(7);
  EXPECT_NEAR(Pitch(c.visual), -tuning.deathFall, 1e-3f);
  // Eight frames (1 s) have brought the body down; sixteen more would show a looping clip standing
  // it up again.
  c.Frames(16);
  EXPECT_NEAR(Pitch(c.visual), -tuning.deathFall, 1e-3f);
}

TEST(BoxRigClips, FinishHopsAndCheers) {
  engine::BoxRigTuning tuning = OnTheFrameGrid();
  BoxCharacter c(tuning);
  c.Play("Finish", 2);
  EXPECT_NEAR(c.visual.transform().LocalPosition().y, tuning.finishJump, 1e-5f);
  EXPECT_NEAR(Roll(c.rightArm), tuning.finishArmRaise, 1e-3f);  // up over the head, between two waves
  EXPECT_NEAR(Roll(c.leftArm), -tuning.finishArmRaise, 1e-3f);
  // Four frames make the whole 0.5 s finish, so the hop must be back at ground level.
  c.Frames(2);
  EXPECT_NEAR(c.visual.transform().LocalPosition().y, 0.0f, 1e-5f);
}

TEST(BoxRigClips, EnemiesRiseFromTheGroundAndLunge) {
  engine::BoxRigTuning tuning = OnTheFrameGrid();
  BoxCharacter e(tuning, true);
  e.Play("Rise", 1);
  EXPECT_LT(e.visual.transform().LocalPosition().y, -0.9f * tuning.riseDepth);
  e.Frames(10);
  EXPECT_NEAR(e.visual.transform().LocalPosition().y, 0.0f, 1e-5f);

  // Three frames are 0.375 s into the 1 s attack, close to full reach; the five after it complete
  // the attack and bring the body back.
  e.Play("Attack", 3);
  float lunge = e.visual.transform().LocalPosition().z;
  EXPECT_GT(lunge, 0.8f * tuning.attackLunge);
  e.Frames(5);
  EXPECT_NEAR(e.visual.transform().LocalPosition().z, 0.0f, 1e-5f);
  EXPECT_NEAR(Pitch(e.leftArm), -tuning.aimArmsForward, 1e-3f);
}

}  // namespace
