/*
 * Plays through the quests popup as shipped: drawing quests on a fresh save, showing progress,
 * claiming, switching tabs, the daily refill and the way in from the start popup. Tests first set
 * up quests and tracked values, then open the popup, then tap objects found by path in the latest
 * popup. Progress and quests live in static managers, which the fixture resets before and after
 * each test. Refills depend on the wall clock, so it is set to a fixed moment before anything
 * reads it.
 */
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Currency.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestsConfig.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/GamePopupStage.h"
#include "support/DailyRewardTaken.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/quests/QuestsPopup.h"
#include "game/ui/tabs/TabButton.h"

namespace {

using game::QuestManager;
using game::VariableTracker;

// The shipped quests popup over the game screen on a save of its own, at a set wall-clock
// time, tapped through the pointer as a player taps it.
struct QuestsPopupStage : testing::Test, gametest::GamePopupStage {
  QuestsPopupStage() {
    // The quests are loaded from the fixture's own assets folder, so the shipped ones are copied
    // there first.
    std::filesystem::copy(std::filesystem::path(SE_ASSETS_DIR) / "Quests", assets / "Quests");
    world.Service<engine::Input>().SetSource(&input);
    wallClock.Set(*engine::ParseUtcTimestamp("2030-01-02T08:30:00.000Z"));
    // Needs the clock set above, as the reward is taken for the day of Now().
    test::TakeTodaysDailyReward(wallClock.Now());
    QuestManager::ResetForTests();
    VariableTracker::ResetForTests();
  }
  ~QuestsPopupStage() override {
    // `input` is a member and is destroyed before the world in the base, so the world must drop
    // its pointer here.
    world.Service<engine::Input>().SetSource(nullptr);
    QuestManager::ResetForTests();
    VariableTracker::ResetForTests();
  }

  game::Currency& Coins() { return dynamic_cast<game::Currency&>(Store().Load("Currencies/Coins")); }
  game::Quest& QuestAt(const std::string& name) { return dynamic_cast<game::Quest&>(Store().Load("Quests/" + name)); }

  // These quests on the daily page, and the page's refill done for today.
  void GiveDaily(const std::vector<std::string>& names) {
    for (const std::string& name : names) ASSERT_TRUE(QuestManager::GiveQuest(QuestAt(name), wallClock));
    game::RealTimeTimer(wallClock, std::string(game::QuestsConfig::DAILY_REFILL_KEY), 86400).ResetTimerToNow();
    // With the weekly refill done as well, opening the popup draws no weekly quests, and
    // QuestsData() holds just the ones given here.
    game::RealTimeTimer(wallClock, std::string(game::QuestsConfig::WEEKLY_REFILL_KEY), 604800).ResetTimerToNow();
  }
  game::Popup& OpenQuests() {
    game::Popup& popup = Open("QuestsPopup");
    // 30 frames for the popup to come up before a test reads or taps it.
    StepSeconds(0.5);
    return popup;
  }
  // "DailyPage/Row0": the first object of that name anywhere in the popup, then a path below it.
  engine::GameObject& In(const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* found = latest->gameObject().Find(path.substr(0, slash));
    if (found && slash != std::string::npos) found = found->FindChildPath(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no " + path + " in " + latest->gameObject().Name());
    return *found;
  }
  std::string TextIn(const std::string& path) { return In(path).GetComponentInChildren<engine::Text>()->GetText(); }
  // Press and release are both queued for the next frame at the object's centre; two steps carry
  // the world past it. The object needs a RectTransform.
  void Tap(engine::GameObject& object) {
    const engine::Rect area = object.GetComponent<engine::RectTransform>()->ScreenRect();
    const glm::vec2 centre = (area.min + area.max) * 0.5f;
    input.Press(world.time().FrameCount() + 1, centre);
    input.Release(world.time().FrameCount() + 1, centre);
    Step(2);
  }

  engine::ScriptedInputSource input;
  // The world belongs to a base class, so it exists before this reference is bound, and the
  // reference is ready for the constructor's body.
  engine::WallClock& wallClock = world.Service<engine::WallClock>();
};

// No timer was reset here, so both refills are due and opening draws three quests for each page
// and saves both timers.
TEST_F(QuestsPopupStage, OnAFreshSaveOpeningItDrawsBothSectionsAndShowsTheDailyPage) {
  OpenQuests();
  EXPECT_EQ(QuestManager::QuestsData().size(), 6u) << "three daily and three weekly quests";
  EXPECT_TRUE(game::SaveSystem::HasKey(game::QuestsConfig::DAILY_REFILL_KEY));
  EXPECT_TRUE(game::SaveSystem::HasKey(game::QuestsConfig::WEEKLY_REFILL_KEY));
  EXPECT_TRUE(In("DailyPage").ActiveInHierarchy());
  EXPECT_FALSE(In("WeeklyPage").ActiveInHierarchy());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(In("DailyPage/Row" + std::to_string(i)).ActiveInHierarchy()) << i;
  // A little of the 24 h has passed since the refill and minutes are rounded down, hence 23h 59m.
  EXPECT_EQ(TextIn("DailyPage/Header"), "New quests in 23h 59m");
  EXPECT_TRUE(In("DailyTabButton").GetComponent<game::TabButton>()->IsSelected());
}

// 3 of 10 reads 3/10 on a bar filled to 30 %; a reached target reads Collect! and lights the
// claim button.
TEST_F(QuestsPopupStage, TheRowsShowTheirProgressAndTheCollectableOnes) {
  GiveDaily({"DefeatEnemies20", "WinLevel1"});
  VariableTracker::AddValue("Enemy Kills", 6);
  VariableTracker::AddValue("Level Passed", 1);
  OpenQuests();
  EXPECT_EQ(TextIn("DailyPage/Row0/Header"), "Defeat 20 enemies");
  EXPECT_EQ(TextIn("DailyPage/Row0/Bar/Text"), "6/20");
  // 6 / 20 = 0.3; the fill and the text come from the same pair of numbers.
  EXPECT_FLOAT_EQ(In("DailyPage/Row0/Bar/Fill").GetComponent<engine::UiImage>()->FillAmount(), 0.3f);
  EXPECT_FALSE(In("DailyPage/Row0/Claim/Ready").ActiveSelf());
  EXPECT_EQ(TextIn("DailyPage/Row0/Claim/Count"), "x30");
  EXPECT_EQ(TextIn("DailyPage/Row1/Bar/Text"), "Collect!");
  EXPECT_FLOAT_EQ(In("DailyPage/Row1/Bar/Fill").GetComponent<engine::UiImage>()->FillAmount(), 1.0f);
  EXPECT_TRUE(In("DailyPage/Row1/Claim/Ready").ActiveSelf());
  EXPECT_FALSE(In("DailyPage/Row2").ActiveSelf()) << "two quests, two rows";
}

// Only the level quest gets progress, so the first tap must pay nothing and keep both quests,
// while the second pays 20 and removes one.
TEST_F(QuestsPopupStage, TappingACompletedQuestsButtonPaysOnceAndTheRowGoes) {
  GiveDaily({"DefeatEnemies20", "WinLevel1"});
  VariableTracker::AddValue("Level Passed", 1);
  OpenQuests();
  Tap(In("DailyPage/Row0/Claim"));
  EXPECT_EQ(Coins().Count(), 0) << "6 of 20 is not done";
  EXPECT_EQ(QuestManager::QuestsData().size(), 2u);
  // Kept by reference, as the same button is tapped again once its row is hidden.
  engine::GameObject& claim = In("DailyPage/Row1/Claim");
  Tap(claim);
  EXPECT_EQ(Coins().Count(), 20);
  EXPECT_EQ(QuestManager::QuestsData().size(), 1u);
  EXPECT_FALSE(In("DailyPage/Row1").ActiveSelf());
  Tap(claim);
  EXPECT_EQ(Coins().Count(), 20) << "paid once";
}

// The popup opens on the daily page, so the first tap is a real switch. Tapping the weekly tab
// again must not close its page.
TEST_F(QuestsPopupStage, TheTabsSwitchPagesAndTheActiveTabStaysSelected) {
  OpenQuests();
  Tap(In("WeeklyTabButton"));
  EXPECT_TRUE(In("WeeklyPage").ActiveInHierarchy());
  EXPECT_FALSE(In("DailyPage").ActiveInHierarchy());
  // Seven days are 168 h; just under that is left, rounded down to the minute.
  EXPECT_EQ(TextIn("WeeklyPage/Header"), "New quests in 167h 59m");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(In("WeeklyPage/Row" + std::to_string(i)).ActiveSelf()) << i;
  Tap(In("WeeklyTabButton"));
  EXPECT_TRUE(In("WeeklyPage").ActiveInHierarchy()) << "a tab group that may not be inactive";
  const auto* weekly = In("WeeklyTabButton").GetComponent<engine::UiImage>();
  const auto* daily = In("DailyTabButton").GetComponent<engine::UiImage>();
  // Compares the two tabs with each other, so the test holds whatever colours the popup is given.
  EXPECT_NE(weekly->GetColor(), daily->GetColor());
  Tap(In("DailyTabButton"));
  EXPECT_TRUE(In("DailyPage").ActiveInHierarchy());
  EXPECT_FALSE(In("WeeklyPage").ActiveInHierarchy());
}

TEST_F(QuestsPopupStage, ADayLaterTheOpenPopupDrawsNewDailyQuests) {
  GiveDaily({"DefeatEnemies20"});
  OpenQuests();
  EXPECT_EQ(TextIn("DailyPage/Row0/Header"), "Defeat 20 enemies");
  // One second past the 86400 s of the daily timer, so the refill is due, while the weekly one is
  // far off.
  wallClock.Advance(std::chrono::hours(24) + std::chrono::seconds(1));
  // Called by hand, so the open popup has to redraw from the refill itself, with no frame stepped
  // in between.
  QuestManager::Tick(0.9f, wallClock);
  EXPECT_EQ(QuestManager::QuestsData().size(), 3u) << "the expired quest went and three new ones came";
  // The timer restarted at this very clock time, so the full 24 h are left, unlike the 23h 59m
  // after opening.
  EXPECT_EQ(TextIn("DailyPage/Header"), "New quests in 24h 0m");
}

TEST_F(QuestsPopupStage, TheStartPopupsQuestButtonOpensThePopup) {
  Open("StartGamePopup");
  StepSeconds(0.5);
  engine::GameObject& button = In("QuestsButton");
  const engine::Rect area = button.GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_NEAR(area.min.x, 560, 1);
  // Screen y grows upwards, so the distance from the top of the 1280 high screen is 1280 less the
  // upper edge.
  EXPECT_NEAR(1280 - area.max.y, 300, 1) << "in the place kept for it";
  Tap(button);
  StepSeconds(0.5);
  ASSERT_TRUE(latest);
  // `latest` has moved on from the start popup, so the In() below finds the close button of the
  // quests popup.
  EXPECT_NE(dynamic_cast<game::QuestsPopup*>(latest.Get()), nullptr);
  Tap(In("CloseButton"));
  StepSeconds(0.5);
  EXPECT_EQ(OpenPopups(), 1u) << "back on the start popup";
}

TEST_F(QuestsPopupStage, WithQuestsSwitchedOffTheStartPopupHasNoQuestsButton) {
  // Written before the start popup opens, so that the popup finds quests switched off when it sets
  // up its button.
  WriteConfig("MetaGameConfig", R"({"class": "MetaGameConfig", "fields": {"_enableQuests": false}})");
  Open("StartGamePopup");
  StepSeconds(0.5);
  EXPECT_FALSE(In("QuestsButton").ActiveSelf());
}

}  // namespace
