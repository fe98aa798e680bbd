/*
 * Renders the shipped game scene offscreen at three level counts and compares the colours of the
 * ground. Play builds a world, ticks it on a manual clock, reads the picture back and averages one
 * patch of it into a Shot; the test then compares the three Shots with each other, not with stored
 * pictures. The runs share the main resource store, which is pointed at the asset folder first,
 * and static game state, which Play clears before it returns so that the next run starts from its
 * own count.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/levels/LevelManager.h"
#include "game/levels/visuals/VisualData.h"
#include "game/levels/visuals/VisualManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "support/DailyRewardTaken.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

constexpr int kShotWidth = 360;
constexpr int kShotHeight = 640;

struct Shot {
  std::string variant;
  // The mean colour of the ground beside the road, under the start popup's dimming.
  engine::Color ground;
};

// The shipped game scene on its start popup, the first level each time, after `passed`
// levels: the variant of that count is on screen. Written under the test folder for a person
// to look at (visuals/<variant>.png).
Shot Play(int passed) {
  test::TempDir dir;
  test::StartProgram(dir / "save.db");
  test::TakeTodaysDailyReward();
  game::LevelManager::SetLastOpenedLevelIndex(passed);
  engine::ManualClock clock;
  Shot shot;
  {
    engine::World world(clock);
    engine::OffscreenContext context(kShotWidth, kShotHeight);
    auto& renderer = world.Service<engine::Renderer>();
    renderer.Attach(context);
    world.Service<engine::Screen>().SetSize(kShotWidth, kShotHeight);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    world.LoadScene("Game");
    // Sixty steps of 1/60 s make one second of game time. The clock is advanced by hand, so the
    // picture does not depend on how fast the machine is.
    for (int i = 0; i < 60; ++i) {
      clock.Advance(1.0 / 60);
      world.Tick();
    }
    const engine::Image image = context.ReadPixels();
    // The context is declared after the world and so is destroyed before it; the renderer, a
    // service of the world, must let go of it while it still exists.
    renderer.Detach();
    const game::VisualData* selected = game::VisualManager::SelectedVisual();
    shot.variant = selected ? selected->Name() : "none";
    if (const char* tmp = std::getenv("SE_TEST_TMP")) {
      const std::filesystem::path folder = std::filesystem::path(tmp) / "visuals";
      std::filesystem::create_directories(folder);
      image.WritePng(folder / (shot.variant + ".png"));
    }
    // Left of the stick, below the title: grass and hedges, no UI.
    float r = 0, g = 0, b = 0;
    int n = 0;
    // 100 rows of 88 columns, so n ends at 8800. The bounds are pixels of the 360 by 640 shot and
    // have to move with its size or the layout of the popup.
    for (int y = 310; y < 410; ++y) {
      for (int x = 2; x < 90; ++x, ++n) {
        const engine::Color c = image.Pixel(x, y);
        r += c.r, g += c.g, b += c.b;
      }
    }
    shot.ground = {r / n, g / n, b / n, 1};
  }
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();
  return shot;
}

float Brightness(engine::Color c) { return c.r + c.g + c.b; }

std::ostream& operator<<(std::ostream& out, const Shot& shot) {
  return out << shot.variant << " (" << shot.ground.r << ", " << shot.ground.g << ", " << shot.ground.b << ")";
}

TEST(VisualVariantsLook, EachVariantPutsTheLevelInAGroundOfItsOwn) {
  // A machine that cannot create a context throws here, and the test is skipped instead of failing
  // inside Play.
  try {
    engine::OffscreenContext probe(8, 8);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  engine::ResourceStore::Main().Reset(SE_ASSETS_DIR);
  // The shipped variants change every five levels.
  const Shot summer = Play(0);
  const Shot autumn = Play(5);
  const Shot winter = Play(10);
  EXPECT_EQ(summer.variant, "Default");
  EXPECT_EQ(autumn.variant, "Autumn");
  EXPECT_EQ(winter.variant, "Winter");

  SCOPED_TRACE(testing::Message() << summer << " " << autumn << " " << winter);
  EXPECT_GT(summer.ground.g, summer.ground.r) << "green grass";
  EXPECT_GT(autumn.ground.r, autumn.ground.g) << "orange and brown";
  // The margins are in colour units where a full channel is 1; Brightness sums three channels, so
  // its 0.3 is about 0.1 per channel.
  EXPECT_GT(autumn.ground.r, summer.ground.r + 0.08f);
  EXPECT_GT(Brightness(winter.ground), Brightness(summer.ground) + 0.3f) << "snow";
  EXPECT_GT(winter.ground.b, autumn.ground.b + 0.15f) << "cold, not warm";
}

}  // namespace
