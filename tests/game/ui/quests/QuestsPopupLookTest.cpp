/*
 * Draws the quests popup into an image and judges it by the share of pixels in a given colour,
 * along with its texts, sizes and active objects. SetUp gives three daily quests with known
 * progress, the test snaps a picture, clicks through a scripted mouse and snaps again. Colour
 * checks look at the last picture taken, not at the live popup, so a new one is needed after each
 * change. Quests and tracked variables are static state, reset on both sides of the test.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestsConfig.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/ui/PopupPixelStage.h"
#include "game/ui/popups/Popup.h"

namespace {

using game::QuestManager;

// The quests popup drawn offscreen at a phone's size and used with a mouse; each picture is
// also written under the build's test folder (popups/<name>.png) for a person to look at.
class QuestsPopupLook : public ::testing::Test {
 protected:
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;

  void SetUp() override {
    try {
      stage = std::make_unique<gametest::PopupPixelStage>(kWidth, kHeight);
    } catch (const std::exception& e) {
      // Skipping leaves `stage` null, and TearDown still runs, hence its check.
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    QuestManager::ResetForTests();
    game::VariableTracker::ResetForTests();
    stage->world().Service<engine::Input>().SetSource(&mouse);
    // Set before the quests are given and the timer is reset, as both take the time from this
    // clock.
    clock().Set(*engine::ParseUtcTimestamp("2030-01-02T08:30:00.000Z"));
    for (const char* name : {"DefeatEnemies20", "WinLevel1", "RecruitGunners10"}) {
      ASSERT_TRUE(QuestManager::GiveQuest(Quest(name), clock()));
    }
    // Marks the daily refill as done now, so that opening the popup keeps these quests. The weekly
    // timer is left alone, and that page is expected to fill itself.
    game::RealTimeTimer(clock(), std::string(game::QuestsConfig::DAILY_REFILL_KEY), 86400).ResetTimerToNow();
    // 6 of 20 kills fills the first bar to 30 %, and one level passed completes the second quest.
    game::VariableTracker::AddValue("Enemy Kills", 6);
    game::VariableTracker::AddValue("Level Passed", 1);
  }
  void TearDown() override {
    // `mouse` is declared after `stage` and so destroyed before it; the input must let go of it
    // first.
    if (stage) stage->world().Service<engine::Input>().SetSource(nullptr);
    QuestManager::ResetForTests();
    game::VariableTracker::ResetForTests();
  }

  engine::WallClock& clock() { return stage->world().Service<engine::WallClock>(); }
  static game::Quest& Quest(const std::string& name) {
    return dynamic_cast<game::Quest&>(engine::ResourceStore::Main().Load("Quests/" + name));
  }
  void Keep(const std::string& name) {
    image = stage->Snap(name);
  }
  // A left click in the middle of `object`, as a mouse makes it.
  void ClickOn(engine::GameObject& object) {
    const engine::Rect area = RectOf(object);
    const glm::vec2 centre = (area.min + area.max) * 0.5f;
    // Move, press and release go to three successive frames still to come, counted from the
    // present one, and the 20 frames run below pass them all.
    const long long frame = stage->world().time().FrameCount();
    mouse.Move(frame + 1, centre);
    mouse.Press(frame + 2, centre);
    mouse.Release(frame + 3, centre);
    stage->Run(20);
  }
  // The first name is searched for in the whole popup, the rest is a path below it. Throwing names
  // the path that wasn't found, where a null would crash the test.
  engine::GameObject& In(game::Popup& popup, const std::string& path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* found = popup.gameObject().Find(path.substr(0, slash));
    if (found && slash != std::string::npos) found = found->FindChildPath(path.substr(slash + 1));
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
  static engine::Rect RectOf(engine::GameObject& object) { return gametest::PopupPixelStage::RectOf(object); }
  // The part of the object's area whose pixels match, in the picture last kept. A margin of 2
  // pixels is left out on each side, so 4 come off each dimension: 104 by 54 counts as 100 by 50.
  // An empty area gives 0.
  double Share(engine::GameObject& object, const std::function<bool(engine::Color)>& match) const {
    const engine::Rect area = RectOf(object);
    const double all = (area.max.y - area.min.y - 4) * (area.max.x - area.min.x - 4);
    return all > 0 ? stage->Count(image, area, match, 2) / all : 0.0;
  }
  static bool Orange(engine::Color c) { return c.r > 0.9f && c.g > 0.45f && c.g < 0.65f && c.b < 0.35f; }
  static bool Green(engine::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; }
  static bool SlateBlue(engine::Color c) { return c.b > 0.6f && c.r > 0.45f && c.r < 0.65f && c.g > 0.5f && c.g < 0.7f; }

  std::unique_ptr<gametest::PopupPixelStage> stage;
  engine::ScriptedInputSource mouse;
  engine::Image image;
};

TEST_F(QuestsPopupLook, DailyQuestsWithTheirBarsAndRewardsThenTheWeeklyTabByMouse) {
  game::Popup& popup = stage->Show("QuestsPopup");
  Keep("QuestsPopup");
  // Each button must be at least 120 wide and 96 high, large enough for a finger.
  for (engine::Button* button : popup.gameObject().GetComponentsInChildren<engine::Button>()) {
    const engine::Rect area = RectOf(button->gameObject());
    EXPECT_GE(area.max.y - area.min.y, 96.0f) << button->gameObject().Name();
    EXPECT_GE(area.max.x - area.min.x, 120.0f) << button->gameObject().Name();
  }
  for (engine::Text* text : popup.gameObject().GetComponentsInChildren<engine::Text>()) {
    EXPECT_GE(text->FontSize(), 36.0f) << text->gameObject().Name();
  }
  EXPECT_GT(Share(In(popup, "DailyTabButton"), Orange), 0.5) << "the active tab";
  EXPECT_GT(Share(In(popup, "WeeklyTabButton"), SlateBlue), 0.5) << "the idle tab";
  EXPECT_EQ(In(popup, "DailyPage/Row0/Bar/Text").GetComponent<engine::Text>()->GetText(), "6/20");
  engine::GameObject& bar = In(popup, "DailyPage/Row0/Bar");
  // The fill should cover about 0.3 of the bar; the bounds of 0.2 and 0.4 leave room for its edges
  // and the text on it.
  const double barGreen = Share(bar, Green);
  EXPECT_GT(barGreen, 0.2) << "30 % filled";
  EXPECT_LT(barGreen, 0.4);
  EXPECT_GT(Share(In(popup, "DailyPage/Row1/Claim"), Green), 0.5) << "the completed quest's button lights up";
  EXPECT_LT(Share(In(popup, "DailyPage/Row0/Claim"), Green), 0.05);

  ClickOn(In(popup, "DailyPage/Row1/Claim"));
  // The exact amount shows that the click claimed the second quest once.
  EXPECT_EQ(dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins")).Count(), 20);
  ClickOn(In(popup, "WeeklyTabButton"));
  // A second picture, as the shares below would otherwise be measured on the one taken before the
  // clicks.
  Keep("QuestsPopupWeekly");
  EXPECT_GT(Share(In(popup, "WeeklyTabButton"), Orange), 0.5);
  EXPECT_GT(Share(In(popup, "DailyTabButton"), SlateBlue), 0.5);
  EXPECT_TRUE(In(popup, "WeeklyPage/Row2").ActiveInHierarchy()) << "three weekly quests";
  EXPECT_FALSE(In(popup, "DailyPage").ActiveInHierarchy());
}

}  // namespace
