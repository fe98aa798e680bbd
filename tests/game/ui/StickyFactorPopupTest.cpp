/*
 * Plays the daily reward from a fresh save at a fixed time of day: the start popup opens the
 * reward popup over itself, one button first collects and then closes, and a countdown runs to the
 * next day. Helpers look at whichever popup is on top, so the same button or label name may mean
 * another popup after a tap. Time passes in stepped seconds or by moving the wall clock a whole
 * day.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Currency.h"
#include "game/meta/daily/DailyReward.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/GamePopupStage.h"
#include "game/ui/popups/PopupBackground.h"
#include "game/ui/popups/StartGamePopup.h"
#include "game/ui/popups/StickyFactorPopup.h"
#include "game/ui/views/DailyRewardView.h"

namespace {

using namespace std::chrono_literals;

// The shipped start popup and daily reward popup on a save whose daily reward was never
// collected, tapped through the pointer as a player taps them.
struct DailyPopup : testing::Test, gametest::GamePopupStage {
  // Both saved keys are removed and the clock is set before any popup opens, so the reward counts
  // as never collected and the countdown starts from a known moment.
  DailyPopup() {
    for (const char* key : {game::DailyReward::PREFS_CAN_EARN_KEY, game::DailyReward::PREFS_TIMER_KEY}) {
      game::SaveSystem::DeleteKey(key);
    }
    world.Service<engine::WallClock>().Set(*engine::ParseUtcTimestamp("2030-01-02T08:30:00.000Z"));
    world.Service<engine::Input>().SetSource(&input);
  }
  // The world outlives `input`, which belongs to this fixture, so the pointer to it is withdrawn
  // first.
  ~DailyPopup() override { world.Service<engine::Input>().SetSource(nullptr); }

  game::Currency& Coins() { return dynamic_cast<game::Currency&>(Store().Load("Currencies/Coins")); }
  game::Popup* Top() { return screen->CurrentPopupsP().empty() ? nullptr : screen->CurrentPopupsP().back().Get(); }
  // Null both when nothing is open and when another popup is on top, so the tests use it to tell
  // whether the reward popup is showing.
  game::StickyFactorPopup* Daily() { return dynamic_cast<game::StickyFactorPopup*>(Top()); }
  // Finds the object in the top popup only. The half second afterwards covers a popup opening or
  // closing, and it counts towards the countdown. A failed assertion here leaves this helper but
  // not the test that called it.
  void Tap(const std::string& name) {
    engine::GameObject* object = Top()->gameObject().Find(name);
    ASSERT_NE(object, nullptr) << name;
    const glm::vec2 centre = object->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    input.Press(world.time().FrameCount() + 1, centre);
    input.Release(world.time().FrameCount() + 1, centre);
    StepSeconds(0.5);
  }
  std::string Label() { return Top()->gameObject().Find("CollectButton")->Find("Label")->GetComponent<engine::Text>()->GetText(); }
  std::string TimeLeft() { return Top()->gameObject().Find("TimeLeft")->GetComponent<engine::Text>()->GetText(); }
  // Goes through the start popup's instance because the badge is checked while the reward popup
  // covers it, when Top() would be the wrong place to look.
  bool Badge() {
    return game::StartGamePopup::Instance()->gameObject().Find("DailyRewardButton")->Find("Badge")->ActiveSelf();
  }

  engine::ScriptedInputSource input;
};

TEST_F(DailyPopup, TheStartPopupOpensItWhileARewardWaitsAndItsButtonCollectsOnceThenCloses) {
  Open("StartGamePopup");
  StepSeconds(0.5);
  ASSERT_NE(Daily(), nullptr) << "opened by the start popup over itself";
  EXPECT_TRUE(Badge());
  EXPECT_EQ(Label(), "COLLECT!");
  // The reference belongs to the open popup. It is used until the popup is closed, and the views
  // are fetched again after reopening.
  const auto& views = Daily()->Views();
  ASSERT_EQ(views.size(), 7u);
  EXPECT_TRUE(views[0]->gameObject().Find("Today")->ActiveSelf()) << "day 1 highlighted";
  EXPECT_FALSE(views[1]->gameObject().Find("Today")->ActiveSelf());
  EXPECT_EQ(views[6]->gameObject().Find("Day")->GetComponent<engine::Text>()->GetText(), "DAY 7");
  EXPECT_EQ(views[6]->gameObject().Find("Count")->GetComponent<engine::Text>()->GetText(), "250") << "the big prize";

  screen->CurrentPanelsP().back()->Button()->OnPointerClick(engine::PointerEventData{});
  StepSeconds(0.5);
  ASSERT_NE(Daily(), nullptr) << "a tap on the background does not close it";

  // The payout is checked as a difference, so the test does not depend on what the purse held at
  // the start.
  const int before = Coins().Count();
  Tap("CollectButton");
  EXPECT_EQ(Coins().Count(), before + 20);
  EXPECT_EQ(Label(), "CLOSE");
  EXPECT_TRUE(views[0]->IsEarned());
  EXPECT_FALSE(views[0]->gameObject().Find("Today")->ActiveSelf());
  // The day began when the popup found it waiting, a second and a half ago.
  EXPECT_EQ(TimeLeft(), "NEXT REWARD IN 23:59:59");
  StepSeconds(1.0);
  EXPECT_EQ(TimeLeft(), "NEXT REWARD IN 23:59:58") << "counting down";
  EXPECT_FALSE(Badge()) << "nothing left to collect";

  // The same button as before, now labelled CLOSE: it must close the popup without paying again.
  Tap("CollectButton");
  EXPECT_EQ(Coins().Count(), before + 20) << "CLOSE pays nothing";
  EXPECT_EQ(Daily(), nullptr);
  EXPECT_NE(dynamic_cast<game::StartGamePopup*>(Top()), nullptr) << "back on the start popup";

  Tap("DailyRewardButton");
  ASSERT_NE(Daily(), nullptr) << "the button opens it again";
  EXPECT_EQ(Label(), "CLOSE");
  EXPECT_TRUE(Daily()->Views()[0]->IsEarned());
}

// Left open over the end of the period, it offers the next day without being opened again.
TEST_F(DailyPopup, LeftOpenPastTheEndOfTheDayItOffersTheNextDay) {
  Open("StartGamePopup");
  StepSeconds(0.5);
  Tap("CollectButton");
  ASSERT_EQ(Label(), "CLOSE");
  // Jumps the wall clock without playing any frames; the steps after it give the open popup time
  // to notice that the day is over.
  world.Service<engine::WallClock>().Advance(24h);
  StepSeconds(1.5);
  EXPECT_EQ(Label(), "COLLECT!");
  EXPECT_TRUE(Daily()->Views()[1]->gameObject().Find("Today")->ActiveSelf());
  EXPECT_TRUE(Badge());
  // Taken after day 1 has been paid, so the difference is day 2's reward alone: 30, against 20 the
  // day before.
  const int before = Coins().Count();
  Tap("CollectButton");
  EXPECT_EQ(Coins().Count(), before + 30) << "day 2";
}

TEST_F(DailyPopup, WithTheDailyRewardSwitchedOffTheStartPopupHidesItsButtonAndOpensNothing) {
  // The changed config takes effect because the store is reset before the popup opens, so it is
  // read anew. With the feature off, the start popup stays on top and its reward button is
  // inactive.
  Write("Configs/MetaGameConfig", R"({"class": "MetaGameConfig", "fields": {"_enableStickyFactor": false}})");
  Store().Reset(assets.Path());
  Open("StartGamePopup");
  StepSeconds(0.5);
  EXPECT_NE(dynamic_cast<game::StartGamePopup*>(Top()), nullptr);
  EXPECT_FALSE(Top()->gameObject().Find("DailyRewardButton")->ActiveSelf());
}

}  // namespace
