/*
 * Drives the quest manager through giving, ticking, claiming, removing and reloading quests, on a
 * stage with its own assets, save file and wall clock. Progress comes from kills added to the
 * tracker, real-time lifetimes from moving the wall clock and then calling Tick, and in-game
 * lifetimes from the seconds passed to Tick. StartRun stands for a restart, so what is still true
 * after it must have come from the save. The last tests damage or outdate that save and check the
 * log as well as the surviving quests.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/meta/quests/QuestStage.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestsConfig.h"
#include "game/persistence/SaveSystem.h"

namespace {

using game::QuestData;
using game::QuestManager;
using testing::Contains;
using testing::HasSubstr;

using namespace std::chrono_literals;

std::vector<std::string> Names(const std::vector<QuestData>& records) {
  std::vector<std::string> names;
  for (const QuestData& record : records) names.push_back(record.ScriptableName);
  return names;
}

// Stops at the first match and keeps none of the lines it took, so ask for one expected line after
// each action.
bool Logged(const std::string& part) {
  for (const std::string& line : engine::log::TakeCaptured()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

using Quests = gametest::QuestStage;

// The four kills before the give are the baseline: 9 - 4 = 5 gained, and 5 of 10 is 0.5. The
// record is held by reference and no Tick is called, so the values have to follow the tracker by
// themselves.
TEST_F(Quests, AQuestMeasuresWhatItsVariableGainedSinceItWasGiven) {
  Kill(4);
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("DailyA"), clock));
  Kill(5);
  const QuestData& record = Active().front();
  EXPECT_FLOAT_EQ(record.Value(), 5);
  EXPECT_FLOAT_EQ(record.Progress(), 0.5f);
  EXPECT_FLOAT_EQ(record.EndValue(), 10);
  EXPECT_FALSE(record.IsCompleted());
  Kill(5);
  EXPECT_TRUE(record.IsCompleted());
}

TEST_F(Quests, ACompletedQuestPaysItsRewardOnceWhenClaimedAndGoes) {
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("DailyA"), clock));
  // A copy, because the claim removes the record from the active list and a reference would dangle
  // at the second TakeReward. Taken before the kills, it also shows that an older copy still finds
  // its quest.
  const QuestData claimed = Active().front();
  Kill(9);
  EXPECT_FALSE(QuestManager::TakeReward(claimed)) << "0.9 of the way is not complete";
  EXPECT_EQ(Coins().Count(), 0);
  Kill(1);
  QuestManager::Tick(1, clock);
  ASSERT_EQ(Active().size(), 1u) << "a completed quest stays until claimed";
  EXPECT_TRUE(QuestManager::TakeReward(claimed));
  EXPECT_FALSE(QuestManager::TakeReward(claimed)) << "the second tap on the same row";
  EXPECT_EQ(Coins().Count(), 25);
  EXPECT_TRUE(Active().empty());
  StartRun();
  EXPECT_TRUE(Active().empty()) << "the claim was saved";
  EXPECT_EQ(Coins().Count(), 25);
}

// Lifetimes on the wall clock, given at 23:30: crossing midnight is no day, a whole one is.
TEST_F(Quests, RealTimeQuestsExpireAfterTheirDayOrWeekWithoutReward) {
  struct Case {
    const char* quest;
    std::chrono::seconds stillThere;
    std::chrono::seconds gone;
  };
  // Each case stops one second short of the lifetime, where 1 s must remain, and then exactly on
  // it, where the quest must be gone: the end is inclusive. The first case has to leave the list
  // empty, or front() would be the wrong quest in the second.
  for (const Case& c : {Case{"DailyA", 1h + 23h - 1s, 24h}, Case{"WeeklyA", 7 * 24h - 1s, 7 * 24h}}) {
    SCOPED_TRACE(c.quest);
    clock.Set(At("2030-01-02T23:30:00Z"));
    ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed(c.quest), clock));
    std::vector<std::string> expired;
    // The handler captures this round's list by reference, so it must not outlive the round; the
    // token is invoked at the end for that reason.
    auto token = QuestManager::CompletionTimeOut.Add(
        [&](const game::IndexedQuest& gone) { expired.push_back(gone.Record.ScriptableName); });
    clock.Set(At("2030-01-03T00:30:00Z"));
    QuestManager::Tick(0.9f, clock);
    EXPECT_EQ(Active().size(), 1u) << "past midnight";
    clock.Set(At("2030-01-02T23:30:00Z") + c.stillThere);
    QuestManager::Tick(0.9f, clock);
    ASSERT_EQ(Active().size(), 1u);
    EXPECT_EQ(Active().front().TryGetRemainingTime(), std::chrono::seconds(c.gone - c.stillThere));
    clock.Set(At("2030-01-02T23:30:00Z") + c.gone);
    QuestManager::Tick(0.9f, clock);
    EXPECT_TRUE(Active().empty());
    EXPECT_EQ(expired, std::vector<std::string>{c.quest});
    EXPECT_EQ(Coins().Count(), 0);
    token.Invoke();
  }
}

// The player turns the device clock back two days and then forward again.
TEST_F(Quests, AClockTurnedBackNeitherEndsNorStretchesALifetime) {
  // Given at 23:30 on 2 January. With the clock two days behind, the remaining time is held at 24
  // h instead of growing to 72 h. The start itself must not move: at 23:29 on the 3rd, 23 h 59 min
  // have passed and one minute is left. Had the start been reset to the earlier date, the quest
  // would already be over by then.
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("DailyA"), clock));
  clock.Set(At("2029-12-31T23:30:00Z"));
  QuestManager::Tick(0.9f, clock);
  ASSERT_EQ(Active().size(), 1u) << "not expired by a clock behind its start";
  EXPECT_EQ(Active().front().TryGetRemainingTime(), std::chrono::seconds(24h)) << "never more than the lifetime";
  EXPECT_FLOAT_EQ(Active().front().Scriptable()->LifeTime->Progress(Active().front()), 0);
  clock.Set(At("2030-01-03T23:29:00Z"));
  QuestManager::Tick(0.9f, clock);
  ASSERT_EQ(Active().size(), 1u);
  EXPECT_EQ(Active().front().TryGetRemainingTime(), std::chrono::seconds(1min));
  clock.Set(At("2030-01-04T00:00:00Z"));
  QuestManager::Tick(0.9f, clock);
  EXPECT_TRUE(Active().empty());
}

// Time is kept in units of 100 ns, 10,000,000 to the second, and grows by whole seconds only. With
// a lifetime of 6 s: 2.7 gives 2 and carries 0.7; 0.7 + 2.4 = 3.1 gives 5 in all and carries about
// 0.1; 0.1 + 1.0 gives 6, and the quest ends. Without the carry the total would be 2 + 2 + 1 = 5
// and it would still be there.
TEST_F(Quests, AnInGameLifetimeCountsWholeSecondsOfTicksAndCarriesTheRest) {
  WriteQuest("Timed", 10, 6, "Enemy Kills", "InGameTime");
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("Timed"), clock));
  QuestManager::Tick(2.7f, clock);
  EXPECT_EQ(Active().front().Time, 2u * 10'000'000u);
  EXPECT_NEAR(Active().front().TimeCarry, 0.7f, 1e-5f);
  clock.Set(At("2040-01-01T00:00:00Z"));
  QuestManager::Tick(2.4f, clock);
  EXPECT_EQ(Active().front().Time, 5u * 10'000'000u) << "0.7 + 2.4: three more seconds; the wall clock does not count";
  QuestManager::Tick(1.0f, clock);
  EXPECT_TRUE(Active().empty());
}

TEST_F(Quests, QuestsThatExpireInOneTickAllGoAndTheOthersStay) {
  WriteQuest("Short", 10, 60);
  // The same quest may be given twice. The two that expire sit at positions 0 and 2, around one
  // that stays, so a removal that upset the walk over the list would skip or drop the wrong
  // record.
  for (const char* name : {"Short", "DailyA", "Short"}) ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed(name), clock));
  clock.Advance(std::chrono::minutes(2));
  QuestManager::Tick(0.9f, clock);
  EXPECT_EQ(Names(Active()), std::vector<std::string>{"DailyA"});
  StartRun();
  EXPECT_EQ(Names(Active()), std::vector<std::string>{"DailyA"});
}

TEST_F(Quests, RemovingTheMiddleOfThreeSavesTwoRecordsInOrder) {
  for (const char* name : {"DailyA", "DailyB", "DailyC"}) ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed(name), clock));
  // Must be a copy: after the first removal slot 1 holds DailyC, and a reference to it would make
  // the second call remove that quest too.
  const QuestData middle = Active()[1];
  std::vector<int> removedAt;
  auto token = QuestManager::QuestRemoved.Add([&](const game::IndexedQuest& q) { removedAt.push_back(q.Index); });
  QuestManager::RemoveQuest(middle);
  QuestManager::RemoveQuest(middle);
  token.Invoke();
  EXPECT_EQ(removedAt, std::vector<int>{1}) << "once";
  EXPECT_EQ(game::SaveSystem::Load<int>(QuestManager::QUESTS_COUNT_KEY, 0), 2);
  // The records are numbered without gaps, so DailyC moves from Quests.2 down to Quests.1.
  EXPECT_EQ(game::SaveSystem::Load<QuestData>("Quests.1", QuestData{}).ScriptableName, "DailyC");
}

TEST_F(Quests, ProgressAndLifetimeSurviveARestart) {
  // These two kills come before the give and must stay out of the value after the restart as well:
  // 5 in all, 3 measured. The seven later ones bring it to the target of 10.
  Kill(2);
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("DailyB"), clock));
  Kill(3);
  const std::uint64_t started = Active().front().StartTime;
  StartRun();
  ASSERT_EQ(Names(Active()), std::vector<std::string>{"DailyB"});
  EXPECT_EQ(Active().front().StartTime, started);
  EXPECT_FLOAT_EQ(Active().front().Value(), 3) << "measured from the kills at the give";
  Kill(7);
  EXPECT_TRUE(Active().front().IsCompleted());
  // The quest is complete but unclaimed, and it still expires: completion does not stop the
  // lifetime.
  clock.Advance(std::chrono::hours(25));
  StartRun();
  QuestManager::Tick(0.9f, clock);
  EXPECT_TRUE(Active().empty()) << "the day ran on while the game was closed";
}

// Content the game cannot follow is left out with a reason in the log, never a crash.
TEST_F(Quests, AQuestOnAVariableNobodyTracksIsSkippedWithALoggedReason) {
  WriteQuest("Ghost", 5, kDay, "Dragons Slain");
  // Called only to clear out earlier lines, so that the match below comes from this give.
  engine::log::TakeCaptured();
  EXPECT_FALSE(QuestManager::GiveQuest(QuestNamed("Ghost"), clock));
  EXPECT_TRUE(Active().empty());
  EXPECT_TRUE(Logged("Quests/Ghost: AttachedVariable 'Dragons Slain' is not a variable the game tracks"));

  // Two good quests are saved as records 0 and 1, then their assets change on disk before the next
  // start. Both must be dropped, each for its own reason.
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("DailyA"), clock));
  WriteQuest("Retired", 5, kDay);
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("Retired"), clock));
  WriteQuest("DailyA", 5, kDay, "Dragons Slain");  // an update renamed the variable...
  std::filesystem::remove(configs.assets / "Quests/Retired.json");  // ...and retired a quest
  StartRun();
  EXPECT_TRUE(Active().empty());
  EXPECT_TRUE(Logged("Saved quest 'Quests.1' dropped: no quest asset named 'Retired'"));
  QuestManager::Tick(0.9f, clock);
  // The default of -1 tells a missing count from a saved zero.
  EXPECT_EQ(game::SaveSystem::Load<int>(QuestManager::QUESTS_COUNT_KEY, -1), 0);
}

// A damaged count must not make the start walk (or reserve room for) a billion absent records.
TEST_F(Quests, ASavedCountPastTheRecordsLoadsTheRecordsThereAndWarnsOnce) {
  ASSERT_TRUE(QuestManager::GiveQuest(QuestNamed("DailyA"), clock));
  // Only the count is damaged; record 0 stays intact and has to load.
  game::SaveSystem::Save(QuestManager::QUESTS_COUNT_KEY, 1'000'000'000);
  engine::log::TakeCaptured();
  StartRun();
  EXPECT_EQ(Names(Active()), std::vector<std::string>{"DailyA"});
  // Once, and nothing else of the quests; the save store may say more of itself (under node).
  const std::vector<std::string> log = engine::log::TakeCaptured();
  EXPECT_THAT(log, Contains(HasSubstr("Quests")).Times(1));
  EXPECT_THAT(log, Contains(HasSubstr("Saved Quests.Count = 1000000000, but there is no record 'Quests.1'")));
}

}  // namespace
