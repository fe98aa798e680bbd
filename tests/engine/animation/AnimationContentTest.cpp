/*
 * Writes a clip, a controller and a character as JSON, instantiates the character and checks that
 * its arm is posed as the clip says. The three refer to each other by the names they are written
 * under, so loading the character brings in the controller and the clip.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace {

// A clip, a controller using it and a character using the controller, all authored.
constexpr const char* kWave = R"({"class": "AnimationClip", "fields": {"_length": 1, "_loop": true,
  "_channels": [{"part": "Arm", "property": "Rotation", "amplitude": [0, 0, 30], "shape": "Curve",
                 "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "interpolation": "Linear"}}],
  "_events": [{"name": "Wave", "time": 0.5}]}})";

// The state's speed of 2 and the character's animator speed of 0.5 cancel out, so the one-second
// clip plays in one second.
constexpr const char* kController = R"({"class": "AnimatorController", "fields": {
  "_parameters": [{"name": "Greet", "type": "Trigger"}],
  "_layers": [{"name": "Base", "defaultState": "Idle",
               "states": [{"name": "Idle"}, {"name": "Wave", "clip": "Animations/Wave", "speed": 2}],
               "transitions": [{"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Greet", "mode": "If"}]},
                               {"from": "Wave", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}})";

constexpr const char* kHero = R"({"template": {"name": "Hero",
  "components": [{"class": "Animator", "fields": {"_controller": "Animations/Hero", "_speed": 0.5}}],
  "children": [{"name": "Arm", "position": [0.4, 1.5, 0]}]}})";

TEST(AnimationContent, AnAuthoredControllerRunsItsAuthoredClips) {
  contenttest::ContentFixture content;
  content.Write("Animations/Wave", kWave);
  content.Write("Animations/Hero", kController);
  content.Write("Hero", kHero);
  engine::ManualClock clock;
  engine::World world(clock);
  auto& hero = engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("Hero")),
                                   world.ActiveScene());
  auto* animator = hero.GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("Greet");
  // The first tick takes the transition and enters Wave at its start; the other two play 2 x 0.25
  // = 0.5 seconds of it.
  for (int i = 0; i < 3; ++i) {
    clock.Advance(0.25);
    world.Tick();
  }
  // Half a second in, at half speed on a state of double speed: half way through the clip.
  EXPECT_EQ(animator->CurrentState().name, "Wave");
  EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f);
  glm::quat arm = hero.Find("Arm")->transform().LocalRotation();
  // For a turn about z alone the angle is 2 * atan2(z, w). The linear curve gives 0.5 at half way,
  // and 0.5 x 30 degrees is 15.
  EXPECT_NEAR(glm::degrees(2.0f * std::atan2(arm.z, arm.w)), 15.0f, 1e-3f);
}

}  // namespace
