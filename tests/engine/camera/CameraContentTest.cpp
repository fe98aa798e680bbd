/*
 * Takes cameras from authored JSON to a running world and checks what they do there. A template is
 * written through a ContentFixture, loaded from its store and instantiated into the active scene;
 * then a manual clock is advanced and the world ticked before camera results are read. The clock
 * does not move by itself, so every frame in these tests is an explicit Advance followed by a
 * Tick.
 */
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kRig = R"({"template": {"name": "Rig", "children": [
  {"name": "Squad", "id": "squad", "position": [1, 0, 1]},
  {"name": "Overview", "components": [{"class": "VirtualCamera", "fields": {"_priority": 5}}]},
  {"name": "Gameplay", "components": [{"class": "VirtualCamera", "fields": {"_priority": 20, "_follow": "squad",
    "_fov": 50, "_body": {"offset": [0, 8, -6], "damping": [0, 0, 0], "binding": "Target", "groupFraming": 0}}}]},
  {"name": "Main Camera", "components": [{"class": "CameraBrain", "fields": {"_blendTime": 0.5}}]}]}})";

TEST(CameraContent, AnAuthoredRigFramesItsFollowTarget) {
  contenttest::ContentFixture content;
  content.Write("Rig", kRig);
  engine::ManualClock clock;
  engine::World world(clock);
  auto& rig = engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("Rig")), world.ActiveScene());
  clock.Advance(0.125);
  world.Tick();
  auto* brain = rig.Find("Main Camera")->GetComponent<engine::CameraBrain>();
  ASSERT_NE(brain, nullptr);
  // Priority 20 wins over the other camera's 5.
  EXPECT_EQ(brain->ActiveCamera(), rig.Find("Gameplay")->GetComponent<engine::VirtualCamera>());
  // The target stands at (1, 0, 1) with no authored rotation, so the target-space offset (0, 8,
  // -6) adds directly: 1 + 0, 0 + 8, 1 - 6. With zero damping one tick is enough to arrive.
  EXPECT_EQ(brain->transform().Position(), glm::vec3(1, 8, -5));
  EXPECT_FLOAT_EQ(brain->Fov(), 50.0f);
  EXPECT_FLOAT_EQ(brain->BlendTime(), 0.5f);
}

// A camera that wakes only after its authored follow target died must not
// reach for it.
TEST(CameraContent, ACameraWakingAfterItsFollowTargetDiedFollowsNothing) {
  contenttest::ContentFixture content;
  content.Write("Rig", R"({"template": {"name": "Rig", "children": [
    {"name": "Squad", "id": "squad", "position": [1, 0, 1]},
    {"name": "Gameplay", "active": false, "position": [0, 3, 0],
     "components": [{"class": "VirtualCamera", "fields": {"_follow": "squad", "_lookAt": "squad"}}]}]}})");
  engine::ManualClock clock;
  engine::World world(clock);
  auto& rig = engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("Rig")), world.ActiveScene());
  // The target is destroyed while Gameplay is still inactive, and a whole tick passes before the
  // camera is woken.
  world.Destroy(*rig.Find("Squad"));
  clock.Advance(0.125);
  world.Tick();
  engine::GameObject& gameplay = *rig.Find("Gameplay");
  gameplay.SetActive(true);
  clock.Advance(0.125);
  world.Tick();
  auto* camera = gameplay.GetComponent<engine::VirtualCamera>();
  EXPECT_EQ(camera->Follow(), nullptr);
  EXPECT_EQ(camera->LookAt(), nullptr);
  // Having nothing to follow, the camera keeps its authored position.
  EXPECT_EQ(gameplay.transform().Position(), glm::vec3(0, 3, 0));
}

}  // namespace
