/*
 * Runs the walk demo headless with the bot tapping. The first test watches the walker on each
 * frame and then checks the summary the run returns; the second compares the summaries of two
 * runs.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "app/demo/ClickToWalk.h"
#include "app/demo/DemoBot.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

// Holds what the summary cannot show, as it describes the end of the run and not the way there.
struct Watch {
  int framesPlayingClick = 0;
  bool enteredWall = false;
};

// The demo's wall: 12 x 1.5 centred on the origin, plus the walker's radius.
bool InsideWall(glm::vec3 p) { return std::abs(p.x) < 6.0f && std::abs(p.z) < 0.75f; }

TEST(Demo, TheBotsTapsWalkTheCapsuleAroundTheWallWithAClickEach) {
  Watch watch;
  nlohmann::json result = app::RunDemoHeadless("Demo", 900, [&watch](engine::World& world) {
    auto* walker = world.ActiveScene().FindObjectOfType<app::ClickToWalk>();
    ASSERT_NE(walker, nullptr);
    // Once true it stays true, so a single frame inside the wall fails the test.
    watch.enteredWall |= InsideWall(walker->transform().Position());
    if (walker->gameObject().GetComponent<engine::AudioSource>()->IsPlaying()) ++watch.framesPlayingClick;
  });
  EXPECT_EQ(result["clicks"], 3);
  EXPECT_TRUE(result["arrived"].get<bool>());
  EXPECT_GT(result["walked"].get<float>(), 10.0f);
  EXPECT_FALSE(watch.enteredWall) << "the path goes around the wall";
  EXPECT_GE(watch.framesPlayingClick, 3) << "each tap plays the click";
}

TEST(Demo, AHeadlessRunRepeatsExactly) {
  EXPECT_EQ(app::RunDemoHeadless("Demo", 400).dump(), app::RunDemoHeadless("Demo", 400).dump());
}

}  // namespace
