/*
 * Checks that the daily and weekly quest sections are drawn from their configured pools once per
 * period, and that the updater component starts the same refill from world ticks. The tests build
 * a new section object for nearly every call, so what links one call to the next lies outside it:
 * the refill key in the save and the quest list of QuestManager. Time moves only when a test
 * advances a clock: clock drives the periods, worldClock the frames of the world.
 */
#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/meta/quests/QuestStage.h"
#include "game/meta/quests/QuestsConfig.h"
#include "game/meta/quests/QuestsSectionRefill.h"
#include "game/meta/quests/QuestsUpdater.h"
#include "game/persistence/SaveSystem.h"

namespace {

using game::QuestData;
using game::QuestManager;
using game::QuestsConfig;
using game::QuestsSectionRefill;

using namespace std::chrono_literals;

class Refills : public gametest::QuestStage {
 protected:
  // Built anew on each call. A refusal from a second object therefore shows that the last refill
  // is remembered under the key, not inside the section.
  QuestsSectionRefill Daily() const {
    return {clock, std::string(QuestsConfig::DAILY_REFILL_KEY), QuestsConfig::Instance().DailyQuests};
  }
  QuestsSectionRefill Weekly() const {
    return {clock, std::string(QuestsConfig::WEEKLY_REFILL_KEY), QuestsConfig::Instance().WeeklyQuests};
  }
  // A multiset lets results be compared without regard to draw order while a quest drawn twice
  // still counts twice.
  static std::multiset<std::string> Names(const std::vector<QuestData>& records) {
    std::multiset<std::string> names;
    for (const QuestData& record : records) names.insert(record.ScriptableName);
    return names;
  }
  // The match is on the literal warning text, so rewording that message would bring this count to
  // 0. A test that wants a count of its own discards the lines captured earlier first.
  static int Warnings() {
    const auto lines = engine::log::TakeCaptured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("массив квестов меньше чем количество добавляемых квестов") != std::string::npos;
    }));
  }
};

TEST_F(Refills, AFreshSaveRefillsBothSectionsWithDistinctQuestsOfTheirPools) {
  EXPECT_FALSE(game::SaveSystem::HasKey(QuestsConfig::DAILY_REFILL_KEY));
  EXPECT_TRUE(Daily().RequestToResetQuests());
  EXPECT_TRUE(Weekly().RequestToResetQuests());
  const auto daily = Names(Daily().ActiveQuests());
  EXPECT_EQ(daily.size(), 2u);
  // The multiset size alone would also be 2 for the same quest drawn twice; the set would then
  // shrink to 1.
  EXPECT_EQ(std::set<std::string>(daily.begin(), daily.end()).size(), 2u) << "distinct";
  // With start position 0, rfind can only match at the beginning, so 0 means the name starts with
  // Daily and anything else is npos.
  for (const std::string& name : daily) EXPECT_EQ(name.rfind("Daily", 0), 0u) << name;
  EXPECT_EQ(Names(Weekly().ActiveQuests()).size(), 1u);
  EXPECT_TRUE(game::SaveSystem::HasKey(QuestsConfig::DAILY_REFILL_KEY));
  EXPECT_TRUE(game::SaveSystem::HasKey(QuestsConfig::WEEKLY_REFILL_KEY));
  EXPECT_FALSE(Daily().RequestToResetQuests()) << "once per period";
}

TEST_F(Refills, OnExpiryADayLaterTheDailySectionIsDrawnAfreshAndTheWeeklyKept) {
  ASSERT_TRUE(Daily().RequestToResetQuests());
  ASSERT_TRUE(Weekly().RequestToResetQuests());
  // Kept as a copy, because the run ids are compared below after later refills have changed the
  // list.
  const std::vector<QuestData> weekly = Weekly().ActiveQuests();
  Kill(3);
  clock.Advance(23h + 59min);
  EXPECT_FALSE(Daily().RequestToResetQuests());
  // 23 h 59 min plus 2 min is 24 h 1 min since the refill, just past the daily period.
  clock.Advance(2min);
  QuestManager::Tick(0.9f, clock);  // the day's quests expire...
  EXPECT_TRUE(Daily().ActiveQuests().empty());
  EXPECT_TRUE(Daily().RequestToResetQuests());  // ...and new ones come
  const std::vector<QuestData> daily = Daily().ActiveQuests();
  ASSERT_EQ(daily.size(), 2u);
  for (const QuestData& record : daily) EXPECT_FLOAT_EQ(record.Value(), 0) << "measured from now";
  ASSERT_EQ(Weekly().ActiveQuests().size(), 1u);
  EXPECT_EQ(Weekly().ActiveQuests().front().RunId, weekly.front().RunId) << "untouched";
  // 24 h 1 min plus 144 h makes 168 h 1 min, just past seven days, so the weekly section is due
  // for the first time here.
  clock.Advance(6 * 24h);
  EXPECT_TRUE(Weekly().RequestToResetQuests());
  EXPECT_NE(Weekly().ActiveQuests().front().RunId, weekly.front().RunId);
}

TEST_F(Refills, ACountAtThePoolSizeGivesItAllAndOneMoreWarns) {
  struct Case {
    int count;
    int warnings;
  };
  // The daily pool has three quests. A count of 3 takes them all silently; a count of 4 gives the
  // same three and one warning.
  for (const Case& c : {Case{3, 0}, Case{4, 1}}) {
    SCOPED_TRACE(c.count);
    WriteQuestsConfig(c.count, 0);
    StartRun();
    // Without the key the section counts as never refilled, so the request below is granted in
    // both rounds.
    game::SaveSystem::DeleteKey(QuestsConfig::DAILY_REFILL_KEY);
    // The loop runs over a copy, since removing a quest changes the list that would otherwise be
    // iterated.
    for (const QuestData& record : std::vector<QuestData>(QuestManager::QuestsData())) QuestManager::RemoveQuest(record);
    engine::log::TakeCaptured();
    ASSERT_TRUE(Daily().RequestToResetQuests());
    EXPECT_EQ(Names(Daily().ActiveQuests()), (std::multiset<std::string>{"DailyA", "DailyB", "DailyC"}));
    EXPECT_EQ(Warnings(), c.warnings);
  }
}

TEST_F(Refills, TheDrawFollowsTheGamesRandomSource) {
  std::vector<std::multiset<std::string>> draws;
  for (int run = 0; run < 2; ++run) {
    // Both rounds start from the same seed. Without this the second draw would go on from where
    // the first left the generator.
    engine::GameRandom().Seed(5);
    game::SaveSystem::DeleteKey(QuestsConfig::DAILY_REFILL_KEY);
    ASSERT_TRUE(Daily().RequestToResetQuests());
    std::vector<std::string> order;
    for (const QuestData& record : Daily().ActiveQuests()) order.push_back(record.ScriptableName);
    // Turning the order into a multiset means the rounds are compared by which quests were drawn,
    // not by their sequence.
    draws.emplace_back(order.begin(), order.end());
  }
  EXPECT_EQ(draws[0], draws[1]);
}

// The player sets the device clock back three days and plays on.
TEST_F(Refills, AClockTurnedBackNeverRefillsAtOnceNorWaitsLongerThanAPeriod) {
  ASSERT_TRUE(Daily().RequestToResetQuests());
  clock.Advance(-72h);
  EXPECT_FALSE(Daily().RequestToResetQuests());
  QuestManager::Tick(0.9f, clock);
  EXPECT_EQ(Daily().ActiveQuests().size(), 2u) << "the quests stay";
  // Held in a variable because the timer is read from the very object that made the request.
  QuestsSectionRefill daily = Daily();
  daily.RequestToResetQuests();
  EXPECT_EQ(daily.Timer().RemainingTime(), std::chrono::milliseconds(24h)) << "not negative, not beyond the period";
  // If the first refill was at T, the clock was turned to T-72h. It now reads T-60h, and after the
  // next step T-48h+1s: a full period since the turn, though still before T.
  clock.Advance(12h);
  EXPECT_FALSE(Daily().RequestToResetQuests());
  clock.Advance(12h + 1s);
  EXPECT_TRUE(Daily().RequestToResetQuests()) << "a period after the clock went back, not three days and one";
  EXPECT_FALSE(Daily().RequestToResetQuests()) << "once";
}

TEST_F(Refills, TheUpdaterIssuesQuestsAtTheStartAndTicksThemWithTheGameTime) {
  engine::GameObject& object = world.ActiveScene().CreateObject("Quests Updater");
  object.AddComponent<game::QuestsUpdater>();
  world.Tick();
  EXPECT_EQ(Names(Daily().ActiveQuests()).size(), 2u) << "without the popup ever opened";
  EXPECT_EQ(Names(Weekly().ActiveQuests()).size(), 1u);
  engine::GameObject& second = world.ActiveScene().CreateObject("Another");
  second.AddComponent<game::QuestsUpdater>();
  world.Tick();
  EXPECT_EQ(game::QuestsUpdater::Instance(), object.GetComponent<game::QuestsUpdater>()) << "one updater a run";

  Kill(10);
  std::vector<std::uint64_t> timesAtTicks;
  // The handler writes to a local vector by reference, so it must not be called once this test has
  // returned.
  auto token = QuestManager::AnyQuestDataChanged.Add([&] { timesAtTicks.push_back(QuestManager::QuestsData().front().Time); });
  clock.Advance(25h);
  // Sixty frames of 1/60 s make up one second of world time. The 25 hours above moved only the
  // other clock, so expiry and refill must both happen within these frames.
  for (int frame = 0; frame < 60; ++frame) {
    worldClock.Advance(1.0 / 60);
    world.Tick();
  }
  token.Invoke();
  EXPECT_FALSE(timesAtTicks.empty()) << "a tick within a second";
  const std::vector<QuestData> daily = Daily().ActiveQuests();
  ASSERT_EQ(daily.size(), 2u);
  for (const QuestData& record : daily) EXPECT_FLOAT_EQ(record.Value(), 0) << "a fresh day's quests";
}

TEST_F(Refills, WithQuestsSwitchedOffTheUpdaterDoesNothing) {
  configs.WriteConfig("MetaGameConfig", R"({"class": "MetaGameConfig", "fields": {"_enableQuests": false}})");
  StartRun();
  world.ActiveScene().CreateObject("Quests Updater").AddComponent<game::QuestsUpdater>();
  // Two seconds of frames, twice the span in which the test above expects a tick, so an updater
  // that was merely late would show.
  for (int frame = 0; frame < 120; ++frame) {
    worldClock.Advance(1.0 / 60);
    world.Tick();
  }
  EXPECT_EQ(game::QuestsUpdater::Instance(), nullptr);
  EXPECT_TRUE(QuestManager::QuestsData().empty());
  EXPECT_FALSE(game::SaveSystem::HasKey(QuestsConfig::DAILY_REFILL_KEY));
}

}  // namespace
