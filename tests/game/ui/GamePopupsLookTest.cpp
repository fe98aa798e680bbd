/*
 * Draws the shipped popups offscreen and judges them by layout and by pixels: sizes and places of
 * rectangles, and the share of an area that has a given colour. Show opens a popup, lets it fade
 * in and calls Snap, which stores the picture in `image`; Share then reads that picture. A test
 * that changes something after Show therefore has to run frames and call Snap again before it
 * looks at colours. Rectangles and pixels share one coordinate system, with y growing upwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyReward.h"
#include "engine/content/ResourceStore.h"
#include "game/meta/daily/DailyReward.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/WinPopup.h"
#include "game/ui/PopupPixelStage.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/shop/ShopItemUI.h"
#include "game/ui/shop/ShopPanel.h"

namespace {

// The shipped popups on a phone's portrait screen, drawn offscreen. Each is also written as a
// PNG under the build's test folder (popups/<name>.png) for a person to look at.
class GamePopupsLook : public ::testing::Test {
 protected:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;

  // The stage's constructor throws where no OpenGL context can be made. GTEST_SKIP then returns
  // from here and the test body does not run, so the tests may use `stage` and `screen` without
  // checking them.
  void SetUp() override {
    try {
      stage = std::make_unique<gametest::PopupPixelStage>(kWidth, kHeight);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    // Saved before a popup opens, because the start popup shows it as LEVEL 12.
    game::SaveSystem::Save<std::string>("LEVELNUM", "12");
    screen = &stage->screen();
  }

  // Opens the popup, lets its fade-in finish and keeps a PNG of the screen.
  game::Popup& Show(const std::string& name, std::function<void(game::Popup&)> onOpened = {}) {
    // `onOpened` is handed on to the stage, so a test can fill the popup in before the picture is
    // taken.
    game::Popup& popup = stage->Show(name, std::move(onOpened));
    Snap(name);
    return popup;
  }
  // Reads the screen drawn last and keeps it as popups/<name>.png.
  void Snap(const std::string& name) {
    // Replaces the earlier picture, so later Share calls see only this one.
    image = stage->Snap(name);
  }

  static engine::Rect RectOf(engine::GameObject& object) { return gametest::PopupPixelStage::RectOf(object); }
  // The share of the pixels inside `area` that `match`.
  double Share(const engine::Rect& area, const std::function<bool(engine::Color)>& match) const {
    // Two pixels are left out on each side, as in the Count call below, so both sides of the ratio
    // cover the same pixels. A 100 by 50 area is taken as 96 by 46, or 4416 pixels; one only 4
    // pixels wide has none left and gives 0.
    const double all = (area.max.y - area.min.y - 4) * (area.max.x - area.min.x - 4);
    return all > 0 ? stage->Count(image, area, match, 2) / all : 0.0;
  }
  // Channels run from 0 to 1. The bounds of these three tests do not overlap, so a pixel counts as
  // at most one of white, green and gold.
  static bool White(engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
  static bool Green(engine::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; }
  static bool Gold(engine::Color c) { return c.r > 0.85f && c.g > 0.6f && c.b < 0.35f; }

  std::unique_ptr<gametest::PopupPixelStage> stage;
  game::GameScreen* screen = nullptr;
  engine::Image image;
};

// A phone is held at arm's length and tapped with a thumb.
TEST_F(GamePopupsLook, EveryPopupHasThumbSizedButtonsAndLargeText) {
  for (const char* name : {"StartGamePopup", "WinPopup", "LosePopup", "PausePopup", "SettingsPopup", "LicensePopup",
                           "TutorialPopup", "BonusLevelPopup", "ChestPopup", "Popup_Step_Complete", "StickyFactorPopup"}) {
    SCOPED_TRACE(name);
    game::Popup& popup = Show(name);
    // Every button in the popup is checked, so one added to a popup's JSON later has to meet the
    // same limits. The sizes are in pixels of the 720 by 1280 screen.
    for (engine::Button* button : popup.gameObject().GetComponentsInChildren<engine::Button>()) {
      const engine::Rect area = RectOf(button->gameObject());
      EXPECT_GE(area.max.y - area.min.y, 96.0f) << button->gameObject().Name();
      EXPECT_GE(area.max.x - area.min.x, 120.0f) << button->gameObject().Name();
      EXPECT_GE(area.min.x, 0.0f) << button->gameObject().Name() << " on screen";
      EXPECT_LE(area.max.x, kWidth) << button->gameObject().Name() << " on screen";
    }
    for (engine::Text* text : popup.gameObject().GetComponentsInChildren<engine::Text>()) {
      EXPECT_GE(text->FontSize(), 36.0f) << text->gameObject().Name() << ": " << text->GetText();
    }
    // Closes the popup without its fade, and the tick lets it go, so that the next popup is
    // measured alone.
    screen->CloseCurrentFast();
    stage->world().Tick();
  }
}

TEST_F(GamePopupsLook, TheStartPopupShowsTheLevelTheCoinsAndTapToStart) {
  game::Popup& popup = Show("StartGamePopup");
  engine::GameObject& level = *popup.gameObject().Find("Level");
  EXPECT_EQ(level.Find("Text")->GetComponent<engine::Text>()->GetText(), "LEVEL 12");
  // The limit is low because the strokes of the letters cover only a small part of their box.
  EXPECT_GT(Share(RectOf(level), White), 0.08) << "the level number, in white";
  // 85 % of 1280 is 1088, and y grows upwards, so the box's lower edge lies in the top 192 pixels.
  EXPECT_GT(RectOf(level).min.y, kHeight * 0.85f) << "at the top";

  engine::GameObject& coins = *popup.gameObject().Find("Coins");
  EXPECT_GT(Share(RectOf(coins), Gold), 0.15) << "the coin and its count";
  // The left edge lies beyond x = 360, so the whole box is in the right half.
  EXPECT_GT(RectOf(coins).min.x, kWidth * 0.5f) << "top right";

  engine::GameObject& title = *popup.gameObject().Find("Title");
  EXPECT_GT(Share(RectOf(title), White), 0.10) << "TAP TO START, bright over the dimmed level";
  const engine::Rect settings = RectOf(*popup.gameObject().Find("SettingsButton"));
  EXPECT_GE(settings.max.y - settings.min.y, 120.0f);
}

TEST_F(GamePopupsLook, TheWinPopupShowsTheFixedRewardAndABigGreenNextButton) {
  game::CurrencyReward earned;
  earned.Count = 7;
  // Hands over a reward of 7 as the popup opens; the label still has to read 50. The cast is
  // unchecked and relies on the WinPopup asset holding a WinPopup.
  game::Popup& popup = Show("WinPopup", [&](game::Popup& p) { static_cast<game::WinPopup&>(p).Initialize(earned); });
  engine::GameObject& reward = *popup.gameObject().Find("Reward");
  EXPECT_EQ(reward.GetComponent<engine::Text>()->GetText(), "50") << "the fixed reward's count";
  // Green is kept between 0.35 and 0.6 here, below the brighter tone that Gold accepts, so this
  // matches the count's own darker shade.
  EXPECT_GT(Share(RectOf(reward), [](engine::Color c) { return c.r > 0.6f && c.g > 0.35f && c.g < 0.6f && c.b < 0.2f; }), 0.05)
      << "the count in dark gold on the cream panel";

  const engine::Rect next = RectOf(*popup.gameObject().Find("NextButton"));
  EXPECT_GE(next.max.y - next.min.y, 130.0f);
  // The button's face has to fill more than half of its area, while the label needs only a
  // twentieth of it.
  EXPECT_GT(Share(next, Green), 0.5) << "green";
  EXPECT_GT(Share(next, White), 0.05) << "with its white label";
  const engine::Rect header = RectOf(*popup.gameObject().Find("Header"));
  EXPECT_GT(Share(header, Gold), 0.5) << "a gold VICTORY! header";
  EXPECT_GT(Share(header, White), 0.05) << "with its white title";
}

// The shop fills the lower third: four thumb-sized orange cards, the unaffordable one grey, all
// well below TAP TO START.
TEST_F(GamePopupsLook, TheStartPopupsShopShowsFourLargeCardsBelowTapToStart) {
  // Set before the popup opens, so the cards are drawn for 35 coins. The cast to a reference
  // throws if the asset is not a Currency, which fails the test here.
  dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins")).SetCount(35);
  game::Popup& popup = Show("StartGamePopup");
  const engine::Rect title = RectOf(*popup.gameObject().Find("Title"));
  const engine::Rect hint = RectOf(*popup.gameObject().Find("Hint"));
  const auto& cards = popup.gameObject().GetComponentInChildren<game::ShopPanel>()->Items();
  // Stops the test on another count, since the loop below takes the first card to be the
  // unaffordable one.
  ASSERT_EQ(cards.size(), 4u);
  const auto orange = [](engine::Color c) { return c.r > 0.85f && c.g > 0.35f && c.g < 0.7f && c.b < 0.3f; };
  // Grey means that neighbouring channels differ by less than 0.05; the last condition keeps dark
  // pixels out. White lettering passes this test as well.
  const auto grey = [](engine::Color c) { return std::abs(c.r - c.g) < 0.05f && std::abs(c.g - c.b) < 0.05f && c.r > 0.3f; };
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    const engine::Rect card = RectOf(cards[i]->gameObject());
    EXPECT_GE(card.max.y - card.min.y, 120.0f);
    EXPECT_GE(card.max.x - card.min.x, 280.0f);
    // Compares the card's upper edge with the lower of the two labels, leaving a gap of more than
    // 40 pixels.
    EXPECT_LT(card.max.y + 40.0f, std::min(title.min.y, hint.min.y)) << "clear of the title and the hint";
    EXPECT_GT(Share(card, White), 0.04) << "a white name and price";
    // 35 coins buy every first step but the squad size's (40).
    EXPECT_GT(Share(card, i == 0 ? grey : orange), 0.5);
  }
}

// Seven cards, day 1 framed in gold as the one to collect, the seventh a wide purple prize, a
// yellow COLLECT! button; a mouse click on it ticks day 1 and turns the button white with the
// time left above it.
TEST_F(GamePopupsLook, TheDailyRewardPopupShowsTheWeekTheDayToCollectAndTakesAClick) {
  // Without these two keys the reward counts as never collected, so day 1 is the one on offer.
  game::SaveSystem::DeleteKey(game::DailyReward::PREFS_CAN_EARN_KEY);
  game::SaveSystem::DeleteKey(game::DailyReward::PREFS_TIMER_KEY);
  // A fixed clock keeps the reward's day and the time left the same on every run.
  stage->world().Service<engine::WallClock>().Set(*engine::ParseUtcTimestamp("2030-01-02T08:30:00.000Z"));
  engine::ScriptedInputSource mouse;
  stage->world().Service<engine::Input>().SetSource(&mouse);
  game::Popup& popup = Show("StickyFactorPopup");
  const auto yellow = [](engine::Color c) { return c.r > 0.9f && c.g > 0.75f && c.b < 0.2f; };
  const auto purple = [](engine::Color c) { return c.b > 0.75f && c.r > 0.45f && c.g < 0.4f; };
  const auto tick = [](engine::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; };
  // The strip just below a day's card, where its frame shows. A card from (100, 200) to (200, 320)
  // gives (91, 191) to (209, 199), so nothing drawn on the card itself is counted. Share's margin
  // leaves 114 by 4 pixels of it.
  const auto frame = [&](int day) {
    const engine::Rect card = RectOf(*popup.gameObject().Find("Day" + std::to_string(day)));
    return engine::Rect{card.min - glm::vec2(9.0f), glm::vec2(card.max.x + 9.0f, card.min.y - 1.0f)};
  };
  EXPECT_GT(Share(frame(1), yellow), 0.5) << "a gold frame under day 1";
  EXPECT_LT(Share(frame(2), yellow), 0.1) << "none under day 2";
  const engine::Rect week = RectOf(*popup.gameObject().Find("Day7"));
  EXPECT_GE(week.max.x - week.min.x, 500.0f) << "the week's prize spans the row";
  EXPECT_GT(Share(week, purple), 0.4);
  engine::GameObject& button = *popup.gameObject().Find("CollectButton");
  EXPECT_GT(Share(RectOf(button), yellow), 0.5) << "COLLECT! on yellow";
  // The starting point for the check after the click: with under 2 % tick green on each card now,
  // the 4 % asked of day 1 later has to come from collecting.
  for (int day = 1; day <= 7; ++day) {
    EXPECT_LT(Share(RectOf(*popup.gameObject().Find("Day" + std::to_string(day))), tick), 0.02) << "nothing ticked yet";
  }

  const glm::vec2 centre = RectOf(button).Center();
  // Press and release go to consecutive frames at the same place, which makes a click on the
  // button.
  const long long next = stage->world().time().FrameCount() + 1;
  mouse.Press(next, centre);
  mouse.Release(next + 1, centre);
  // Enough frames for both events and for the popup to show the result; the new picture is taken
  // after them.
  stage->Run(20);
  Snap("StickyFactorPopup-collected");
  EXPECT_GT(Share(RectOf(*popup.gameObject().Find("Day1")), tick), 0.04) << "a green tick on day 1";
  // The same area was mostly yellow before the click.
  EXPECT_GT(Share(RectOf(button), White), 0.5) << "CLOSE on white";
  EXPECT_GT(Share(RectOf(*popup.gameObject().Find("TimeLeft")), [](engine::Color c) { return c.b > 0.3f && c.r < 0.3f; }), 0.03)
      << "the time left, in dark blue on the cream panel";
  // `mouse` is a local and goes before the fixture's stage does, so the world must stop pointing
  // to it.
  stage->world().Service<engine::Input>().SetSource(nullptr);
}

// The gift button sits left under the level box; a red badge comes up on it once a reward waits
// (here one the start popup did not open itself for, as when the day ends while it is up).
TEST_F(GamePopupsLook, TheDailyRewardButtonShowsARedBadgeWhileARewardWaits) {
  game::Popup& popup = Show("StartGamePopup");
  engine::GameObject& button = *popup.gameObject().Find("DailyRewardButton");
  const engine::Rect area = RectOf(button);
  EXPECT_NEAR(area.min.x, 30.0f, 1.0f);
  // The upper edge is at 1280 - 150 = 1130, give or take a pixel.
  EXPECT_NEAR(area.max.y, kHeight - 150.0f, 1.0f) << "at the reserved place, under the level box";
  EXPECT_GT(Share(area, Gold), 0.2) << "a gold button";
  const auto red = [](engine::Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.3f; };
  // Checked first, so that the badge seen later is known to come from the saved value changed
  // below.
  EXPECT_FALSE(button.Find("Badge")->ActiveSelf()) << "today's reward is taken";

  // Only the saved value changes here, while the popup is already up; the button has to pick it up
  // within the 40 frames that follow.
  game::SaveSystem::Save(game::DailyReward::PREFS_CAN_EARN_KEY, 1);
  stage->Run(40);
  Snap("StartGamePopup-daily-badge");
  const engine::Rect badge = RectOf(*button.Find("Badge"));
  EXPECT_GT(Share(badge, red), 0.4) << "the red badge";
  // Left, right and upper edge are compared with the button's rectangle, which the badge may touch
  // but not cross.
  EXPECT_GE(badge.min.x, area.min.x);
  EXPECT_LE(badge.max.x, area.max.x) << "inside the button's place";
  EXPECT_LE(badge.max.y, area.max.y);
}

}  // namespace
