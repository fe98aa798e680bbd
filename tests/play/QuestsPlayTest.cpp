/*
 * Lets the bot win two levels on a fresh save, then checks that a quest for winning levels is
 * complete, first from the stored records and then through the quest manager after a simulated
 * restart. The fixture's temporary folder holds the save for both starts, and its fixed seed keeps
 * the quest draw repeatable.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/bot/BotSession.h"
#include "engine/core/Random.h"
#include "engine/platform/UtcTimestamp.h"
#include "game/levels/LevelManager.h"
#include "game/meta/quests/QuestData.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/tracking/VariableData.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

class QuestsPlay : public testing::Test {
 protected:
  void SetUp() override {
    test::StartProgram(dir / "save.db");
    engine::GameRandom().Seed(7);
  }
  void TearDown() override {
    game::LevelManager::ResetStaticStateForTests();
    game::VariableTracker::ResetForTests();
    game::QuestManager::ResetForTests();
  }
  test::TempDir dir;
};

// Read back from the save alone, as the next start of the game would.
TEST_F(QuestsPlay, TheLevelsTheBotWinsCompleteAWinQuestInTheSave) {
  app::BotOptions options{.levels = 2, .steer = true, .timeLimit = 120};
  options.clockStart = engine::ParseUtcTimestamp("2030-01-02T08:30:00.000Z");
  int wins = 0;
  // Only level lines reach the callback; the summary is the return value, unused here.
  app::RunBotHeadless(options, [&](const nlohmann::json& line) { wins += line["result"] == "win" ? 1 : 0; });
  ASSERT_EQ(wins, 2);

  const int count = game::SaveSystem::Load<int>("Quests.Count", 0);
  EXPECT_EQ(count, 6) << "three daily and three weekly quests, issued at the first start";
  const auto passed = game::SaveSystem::Load<game::VariableData>("Analytics.Level Passed", {});
  bool winQuestComplete = false;
  for (int i = 0; i < count; ++i) {
    const auto record = game::SaveSystem::Load<game::QuestData>("Quests." + std::to_string(i), {});
    SCOPED_TRACE(record.ScriptableName);
    EXPECT_GT(record.Time, record.StartTime) << "its lifetime ran with the game";
    if (record.ScriptableName == "WinLevel1") {
      // The tracked total keeps running, so progress is its growth since the quest's stored start
      // value: 2 - 0 gives 2.
      EXPECT_EQ(passed.AddIntValue - record.StartData.AddIntValue, 2) << "both wins counted";
      winQuestComplete = true;
    }
  }
  EXPECT_TRUE(winQuestComplete) << "seed 7 draws 'Win a level' among the daily quests";

  // Clears the static quest and tracker state and reopens the same file, so that progress left in
  // memory can't satisfy the check.
  test::StartProgram(dir / "save.db");
  // Stays false if the quest is missing from the list, so losing it fails too.
  bool completedAfterRestart = false;
  for (const game::QuestData& record : game::QuestManager::QuestsData()) {
    if (record.ScriptableName == "WinLevel1") completedAfterRestart = record.IsCompleted();
  }
  EXPECT_TRUE(completedAfterRestart) << "ready to be claimed from the quests popup";
}

}  // namespace
