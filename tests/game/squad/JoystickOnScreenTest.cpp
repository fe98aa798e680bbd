/*
 * Plays the Game scene with a real renderer and a scripted finger, and checks the drag stick by
 * its state and by the pixels it leaves. SetUp makes an offscreen context, opens a store in a
 * temporary directory, resets static state and only then loads the scene. The tests queue finger
 * events for coming frames, let time pass with Run, and then read the stick's direction, the
 * popups or the picture. Where no offscreen context can be made, the tests are skipped.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/levels/LevelManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/Joystick.h"
#include "game/ui/popups/StartGamePopup.h"
#include "game/ui/popups/StickyFactorPopup.h"
#include "game/ui/screens/GameScreen.h"
#include "support/DailyRewardTaken.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// The shipped game scene drawn offscreen at a phone's size, on a save of its own, with a
// scripted finger.
class GameOnScreen : public testing::Test {
 protected:
  void SetUp() override {
    try {
      context = std::make_unique<engine::OffscreenContext>(kWidth, kHeight);
      world.Service<engine::Renderer>().Attach(*context);
    } catch (const std::exception& e) {
      // GTEST_SKIP returns from SetUp, so nothing below runs, and the test body does not run
      // either.
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    engine::OpenPlatformStore(dir / "save.db");
    // These statics outlive a World, so values left by an earlier test in the same process would
    // otherwise meet a new, empty store.
    game::StoreSavingType::ResetCachedCountForTests();
    game::LevelManager::ResetStaticStateForTests();
    game::VariableTracker::ResetForTests();
    // This has to come before LoadScene, so that the reward already counts as taken when the start
    // popup appears.
    if (!DailyRewardWaits()) test::TakeTodaysDailyReward();
    world.Service<engine::Screen>().SetSize(kWidth, kHeight);
    world.Service<engine::Input>().SetSource(&finger);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    world.LoadScene("Game");
  }
  void TearDown() override {
    // The context is null when it could not be created; TearDown still runs after a skip.
    if (context) world.Service<engine::Renderer>().Detach();
  }
  // A fresh save's reward: the start popup opens the daily reward's popup over itself.
  virtual bool DailyRewardWaits() const { return false; }

  // Time moves in fixed steps of 1/60 s on a manual clock, so Run(30) is half a second of game
  // time however fast the machine is.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(1.0 / 60.0);
      world.Tick();
    }
  }
  // Finger events carry a frame number. The next frame is the earliest that can still see one, so
  // a press at Next() and a move at Next() + 1 need two frames to play out.
  long long Next() const { return world.time().FrameCount() + 1; }
  // How many pixels of the last frame inside `area` (origin bottom left) `match`.
  template <class Match>
  int Count(const engine::Image& image, const engine::Rect& area, Match match) const {
    int hits = 0;
    // The upper bounds are left out, so an area of 80 x 80 pixels looks at 6400 of them.
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
      for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
        // Image rows count from the top and screen y from the bottom, so y = 0 reads row 1279.
        hits += match(image.Pixel(x, kHeight - 1 - y)) ? 1 : 0;
      }
    }
    return hits;
  }
  void KeepPicture(const engine::Image& image, const char* name) const {
    // Pictures are written only when SE_TEST_TMP is set, and no expectation depends on them.
    if (const char* tmp = std::getenv("SE_TEST_TMP")) {
      const std::filesystem::path folder = std::filesystem::path(tmp) / "screens";
      std::filesystem::create_directories(folder);
      image.WritePng(folder / name);
    }
  }

  test::TempDir dir;
  // The world is built on this clock, so the clock must be declared first: it then exists before
  // the world and is destroyed after it.
  engine::ManualClock clock;
  engine::World world{clock};
  std::unique_ptr<engine::OffscreenContext> context;
  engine::ScriptedInputSource finger;
};

// The limits on green keep out both pure blue and cyan.
bool KnobBlue(engine::Color c) { return c.b > 0.75f && c.r < 0.35f && c.g > 0.4f && c.g < 0.6f; }
bool KnobEdge(engine::Color c) { return c.r > 0.95f && c.g > 0.95f && c.b > 0.95f; }

TEST_F(GameOnScreen, TheStickShowsOverTheStartPopupAndItsFirstDragStartsAndSteers) {
  Run(30);
  ASSERT_NE(game::StartGamePopup::Instance(), nullptr) << "the level waits behind its start popup";
  game::Joystick* stick = game::Joystick::Instance();
  ASSERT_NE(stick, nullptr) << "the scene has a drag stick";
  const engine::Rect area = stick->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GE(area.max.x - area.min.x, 200.0f) << "thumb-sized";
  EXPECT_LT(area.max.y, kHeight * 0.55f) << "in the lower half, in a thumb's reach";

  engine::Image image = context->ReadPixels();
  KeepPicture(image, "GameStart.png");
  const glm::vec2 centre = area.Center();
  const engine::Rect knob{centre - glm::vec2(40), centre + glm::vec2(40)};
  // The square is 80 x 80, so more than a quarter of its 6400 pixels must be blue.
  EXPECT_GT(Count(image, knob, KnobBlue), 40 * 40) << "the blue knob, drawn over the dimmed start popup";
  EXPECT_GT(Count(image, area, KnobEdge), 500) << "its white edge";

  finger.Press(Next(), centre);
  finger.Move(Next() + 1, centre + glm::vec2(80, 60));
  // The press takes the first frame and the move the second; the third is spare.
  Run(3);
  const glm::vec2 direction = stick->Direction();
  // The offset (80, 60) is 100 pixels long, within the radius of 120, so it is not cut at the rim:
  // the direction is (0.667, 0.5).
  EXPECT_NEAR(direction.x, 80.0f / 120.0f, 1e-3f) << "the offset in radii of the 240-pixel ring";
  EXPECT_NEAR(direction.y, 60.0f / 120.0f, 1e-3f);
  // The finger stays down while the level starts and the popup goes away, so the picture below
  // shows the knob still dragged.
  Run(20);
  EXPECT_TRUE(game::GameLogic::Instance()->IsStarted()) << "the first touch of the stick starts the level";
  EXPECT_EQ(game::StartGamePopup::Instance(), nullptr) << "and closes the start popup";

  image = context->ReadPixels();
  KeepPicture(image, "GameSteering.png");
  const glm::vec2 moved = centre + glm::vec2(80, 60);
  // This square is 60 x 60, so more than 2500 of its 3600 pixels must be blue.
  EXPECT_GT(Count(image, {moved - glm::vec2(30), moved + glm::vec2(30)}, KnobBlue), 50 * 50) << "the knob under the finger";
  finger.Release(Next(), centre);
  Run(2);
  EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "released";

  // The end popups' buttons sit where the stick is: it steps aside until the next level,
  // letting go of a finger still on it.
  finger.Press(Next(), centre);
  finger.Move(Next() + 1, centre + glm::vec2(80, 0));
  Run(3);
  // 80 of 120 pixels gives about 0.67. Without a real deflection here, the zero after the win
  // would prove nothing.
  ASSERT_GT(stick->Direction().x, 0.5f);
  game::EventManager::Invoke(game::MainEnumEvent::Win);
  Run(1);
  EXPECT_FALSE(stick->gameObject().ActiveInHierarchy()) << "hidden at the win";
  EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "hidden under the finger, it lets go";
  finger.Release(Next(), centre);
  game::EventManager::Invoke(game::MainEnumEvent::Restart);
  Run(1);
  EXPECT_TRUE(stick->gameObject().ActiveInHierarchy()) << "back for the next start popup";
}

class GameOnScreenWithDailyReward : public GameOnScreen {
 protected:
  // SetUp runs after construction is complete, so its call reaches this override; a call from the
  // base constructor would not.
  bool DailyRewardWaits() const override { return true; }
};

// The stick is drawn above every popup, also the daily reward's, whose cards lie over it: a
// press there belongs to the popup and neither starts the level nor steers.
TEST_F(GameOnScreenWithDailyReward, UnderTheDailyRewardsPopupTheStickTakesNoPress) {
  Run(60);
  const game::GameScreen* screen = game::GameScreen::Instance();
  // The last popup in the list is the one on top. This cast checks its type, which the
  // static_casts further down take for granted.
  ASSERT_NE(dynamic_cast<game::StickyFactorPopup*>(screen->CurrentPopupsP().back().Get()), nullptr)
      << "the start popup opened the daily reward over itself";
  game::Joystick* stick = game::Joystick::Instance();
  const engine::Rect area = stick->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  const glm::vec2 centre = area.Center();
  const engine::Image image = context->ReadPixels();
  KeepPicture(image, "GameDailyReward.png");
  EXPECT_EQ(Count(image, area, KnobBlue), 0) << "the stick hides under the popup";
  finger.Press(Next(), centre);
  // The same drag steers in the test above, so a zero direction here comes from the popup and not
  // from a drag too small to count.
  finger.Move(Next() + 1, centre + glm::vec2(80, 60));
  Run(3);
  EXPECT_EQ(stick->Direction(), glm::vec2(0.0f)) << "no steering";
  finger.Release(Next(), centre + glm::vec2(80, 60));
  Run(20);
  EXPECT_FALSE(game::GameLogic::Instance()->IsStarted());
  ASSERT_NE(game::StartGamePopup::Instance(), nullptr) << "the start popup stays";

  static_cast<game::StickyFactorPopup*>(screen->CurrentPopupsP().back().Get())->CollectButton();
  // This cast relies on the first call leaving the reward popup on top; the 30 frames after it
  // give the popup time to close.
  static_cast<game::StickyFactorPopup*>(screen->CurrentPopupsP().back().Get())->CollectButton();
  Run(30);
  // A press without a drag is enough to start the level.
  finger.Press(Next(), centre);
  Run(20);
  EXPECT_TRUE(game::GameLogic::Instance()->IsStarted()) << "once it is closed, the stick starts the level";
}

}  // namespace
