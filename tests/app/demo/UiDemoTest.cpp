/*
 * Runs the UI demo twice on one save file and checks that a setting switched in a popup is still
 * switched in the second run. Play gathers what is visible only during a run, such as a popup that
 * is closed again by the end, while the returned summary gives the final state.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/demo/DemoBot.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SoundFx.h"
#include "game/ui/screens/GameScreen.h"
#include "support/TempDir.h"

namespace {

struct UiDemoSeen {
  std::size_t mostPopups = 0;
  bool clickPlayed = false;
  // Starts as true, so the second run's expectation of false holds only if the toggle was found
  // and seen off.
  bool toggleShownOnBeforeTap = true;
};

nlohmann::json Play(UiDemoSeen& seen, long long frames) {
  return app::RunDemoHeadless("UiDemo", frames, [&seen](engine::World& world) {
    auto* screen = world.ActiveScene().FindObjectOfType<game::GameScreen>();
    ASSERT_NE(screen, nullptr);
    // Keeps the peak, since the popup has closed again by the end of the first run.
    seen.mostPopups = std::max(seen.mostPopups, screen->CurrentPopupsP().size());
    seen.clickPlayed |= world.ActiveScene().FindObjectOfType<game::SoundFx>() != nullptr;
    if (world.time().FrameCount() == 85) {
      if (auto* toggle = world.ActiveScene().Find("SoundToggle")) {
        seen.toggleShownOnBeforeTap = toggle->Find("On")->ActiveSelf();
      }
    }
  });
}

// The bot taps SETTINGS, the sound toggle, then CLOSE, as a player would.
TEST(UiDemo, APopupOpensByNameItsToggleSwitchesSoundOffAndTheSwitchSurvivesARestart) {
  test::TempDir dir;
  engine::OpenPlatformStore(dir / "save.db");

  UiDemoSeen first;
  nlohmann::json result = Play(first, 300);
  EXPECT_EQ(first.mostPopups, 1u) << "SETTINGS opened the popup";
  EXPECT_TRUE(first.clickPlayed) << "the buttons click";
  EXPECT_TRUE(first.toggleShownOnBeforeTap) << "sound starts on";
  EXPECT_FALSE(result["soundEnabled"].get<bool>()) << "the toggle switched it off";
  EXPECT_EQ(result["openPopups"], 0) << "CLOSE closed it";
  EXPECT_GT(result["coins"].get<int>(), 0) << "the counter counts";
  EXPECT_GT(result["progress"].get<float>(), 0.0f) << "the bar fills";

  engine::OpenPlatformStore(dir / "save.db");  // the next run of the program
  UiDemoSeen second;
  // 100 frames are enough to pass frame 85, where the toggle is looked at.
  Play(second, 100);
  EXPECT_FALSE(second.toggleShownOnBeforeTap) << "the popup shows the saved switch";
}

}  // namespace
