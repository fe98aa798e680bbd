/*
 * Checks the quest content check by validating small asset folders built for each test. Quests are
 * written first, then a helper adds the config with its daily and weekly pools, runs the
 * validation and returns the number of failures along with the report. Sound pools must pass,
 * while an untracked variable or a quest outside the Quests folder must give one failure that
 * names the file and field.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"
#include "game/meta/quests/QuestsContentCheck.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class QuestsCheck : public testing::Test, public contenttest::ContentFixture {
 protected:
  // The key is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
  void WriteQuest(const std::string& path, const std::string& key) {
    Write(path, R"({"class": "Quest", "fields": {"HeaderName": "Q",
      "CompletionType": {"class": "GetScore", "fields": {"_targetScore": 5}},
      "AttachedVariable": {"Key": ")" + key + R"("}, "Reward": {"class": "ChestReward"},
      "LifeTime": {"class": "Infinity"}}})");
  }
  // `dailyPool` is the text of a JSON array. The weekly pool always names Quests/Kills, so each
  // test has to write that quest first.
  int Validate(const std::string& dailyPool, std::string& out) {
    Write("Configs/QuestsConfig", R"({"class": "QuestsConfig", "fields": {
      "DailyQuests": {"Quests": )" + dailyPool + R"(, "AddedQuestCount": 1},
      "WeeklyQuests": {"Quests": ["Quests/Kills"]}}})");
    std::ostringstream report;
    const int failures = engine::ValidateAssets(assets.Path(), report, {game::CheckQuests});
    out = report.str();
    return failures;
  }
};

TEST_F(QuestsCheck, PassesPoolsOnTrackedVariables) {
  WriteQuest("Quests/Kills", "Enemy Kills");
  WriteQuest("Quests/Wins", "Level Passed");
  std::string out;
  EXPECT_EQ(Validate(R"(["Quests/Kills", "Quests/Wins"])", out), 0) << out;
}

TEST_F(QuestsCheck, NamesTheQuestFileAndFieldOfAVariableNobodyTracks) {
  WriteQuest("Quests/Kills", "Enemy Kills");
  WriteQuest("Quests/Dragons", "Dragons Slain");
  std::string out;
  EXPECT_EQ(Validate(R"(["Quests/Kills", "Quests/Dragons"])", out), 1) << out;
  EXPECT_THAT(out, HasSubstr("Quests/Dragons.json at /fields/AttachedVariable/Key: 'Dragons Slain' is not a variable "
                             "the game tracks (it tracks: "));
  EXPECT_THAT(out, HasSubstr("Enemy Kills"));
  // The sound quest is in both pools and must not be mentioned.
  EXPECT_THAT(out, Not(HasSubstr("Kills.json")));
}

TEST_F(QuestsCheck, RefusesAPoolQuestOutsideTheQuestsFolder) {
  WriteQuest("Quests/Kills", "Enemy Kills");
  // Its variable is a tracked one, leaving the folder as the only fault; the 0 in the expected
  // path is its position in the daily pool.
  WriteQuest("Other/Kills", "Enemy Kills");
  std::string out;
  EXPECT_EQ(Validate(R"(["Other/Kills"])", out), 1) << out;
  EXPECT_THAT(out, HasSubstr("QuestsConfig.json at /fields/DailyQuests/Quests/0: Other/Kills lies outside Quests"));
}

}  // namespace
