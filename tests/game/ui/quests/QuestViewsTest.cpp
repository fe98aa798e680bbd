/*
 * Checks the quest progress bar and the section header on small templates made for them. The bar
 * is driven directly with pairs of numbers, while the header reads a timer whose wall clock the
 * test moves by hand.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/meta/TrackerStage.h"
#include "game/ui/UiStage.h"
#include "game/ui/quests/QuestProgressBar.h"
#include "game/ui/quests/QuestsSectionHeader.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

struct QuestViews : ::testing::Test {
  QuestViews() { gametest::WriteTrackingConfigs(stage); }
  gametest::UiStage stage;
  test::TempDir saves;
};

TEST_F(QuestViews, TheBarReadsCurrentOverTargetUntilReachedThenCollect) {
  engine::GameObject& bar = stage.Spawn("UI/Bar", R"({"name": "Bar", "components": [
      {"class": "Text", "id": "text"}, {"class": "UiImage", "id": "fill"},
      {"class": "QuestProgressBar", "fields": {"_progressText": "text", "_filling": "fill", "_completed": "done"}}],
    "children": [{"name": "Done", "id": "done"}]})");
  struct Case {
    float current, target;
    const char* text;
    float fill;
    bool completed;
  };
  // One bar goes through all the cases, so the step from 10/10 back to 0/10 also checks that the
  // completed mark is hidden again.
  for (const Case& c : {Case{3, 10, "3/10", 0.3f, false}, Case{10, 10, "Collect!", 1.0f, true},
                        Case{0, 10, "0/10", 0.0f, false}, Case{12, 10, "Collect!", 1.2f, true}}) {
    SCOPED_TRACE(c.text);
    bar.GetComponent<game::QuestProgressBar>()->UpdateView(c.current, c.target);
    EXPECT_EQ(bar.GetComponent<engine::Text>()->GetText(), c.text);
    // The table holds the plain quotient; 12 of 10 is 1.2, while the image reads back 1.
    EXPECT_NEAR(bar.GetComponent<engine::UiImage>()->FillAmount(), std::min(c.fill, 1.0f), 1e-6f);
    EXPECT_EQ(bar.Find("Done")->ActiveSelf(), c.completed);
  }
}

// Whole hours beyond a day, minutes unpadded.
TEST_F(QuestViews, TheSectionHeaderShowsTheHoursAndMinutesLeft) {
  engine::OpenPlatformStore(saves / "save.db");
  engine::GameObject& header = stage.Spawn("UI/Header", R"({"name": "Header", "components": [
      {"class": "Text", "id": "text"}, {"class": "QuestsSectionHeader", "fields": {"_time": "text"}}]})");
  auto& clock = stage.world.Service<engine::WallClock>();
  // The clock must be set before the reset below, which starts the period at the clock's present
  // time.
  clock.Set(*engine::ParseUtcTimestamp("2030-01-02T08:30:00.000Z"));
  game::RealTimeTimer timer(clock, "Meta.QuestsRefushTime.Weekly", 604800);
  timer.ResetTimerToNow();
  // The period of 604800 s is 168 h. Advancing by all but 150 h 7 min 30 s leaves just that; the
  // header drops the seconds and reads 150:7.
  clock.Advance(168h - (150h + 7min + 30s));
  header.GetComponent<game::QuestsSectionHeader>()->SectionUpdate(timer);
  EXPECT_EQ(header.GetComponent<engine::Text>()->GetText(), "150:7");
}

}  // namespace
