#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/bot/BotSession.h"
#include "engine/core/Random.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/scene/World.h"
#include "game/levels/LevelManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<nlohmann::json>;

// The bot plays the shipped game scene on a fresh save of the test's own, in fixed frames,
// from a fixed seed.
class BotPlay : public testing::Test {
 protected:
  void SetUp() override { Start("save.db"); }
  void TearDown() override {
    game::LevelManager::ResetStaticStateForTests();
    game::VariableTracker::ResetForTests();
  }

  // A start of the program on `save` in the test's folder.
  void Start(const std::string& save) {
    test::StartProgram(dir / save);
    engine::GameRandom().Seed(kSeed);
  }

  // The level lines, then the summary.
  static Lines Play(const app::BotOptions& options, const std::function<void(engine::World&)>& afterFrame = {}) {
    Lines lines;
    const nlohmann::json summary =
        app::RunBotHeadless(options, [&](const nlohmann::json& line) { lines.push_back(line); }, afterFrame);
    lines.push_back(summary);
    return lines;
  }

  static constexpr unsigned long long kSeed = 7;
  test::TempDir dir;
};

TEST_F(BotPlay, FromAFreshSaveTheBotWinsTheFirstTutorialLevel) {
  const Lines lines = Play({.levels = 1, .steer = true, .timeLimit = 120});
  ASSERT_EQ(lines.size(), 2u);
  const nlohmann::json& level = lines[0];
  EXPECT_EQ(level["asset"], "Levels/Tutorial1");
  EXPECT_TRUE(level["cartArrived"]) << level;
  EXPECT_EQ(level["result"], "win") << level;
  EXPECT_GT(level["squad"].get<int>(), 2) << "free characters were recruited on the way: " << level;
  EXPECT_GT(level["coins"].get<int>(), 0) << "coins were picked up on the way: " << level;
  EXPECT_EQ(lines[1]["summary"], true);
  EXPECT_EQ(lines[1]["levels"], 1);
  EXPECT_EQ(game::SaveSystem::Load("LicenseAccept", 0), 1) << "the bot accepted the consent in the boot scene";
}

// --time-limit takes any number of seconds above 0: one past any run's length means no limit.
TEST_F(BotPlay, ATimeLimitOfTheLargestNumberLetsTheLevelPlayToItsEnd) {
  const Lines lines = Play({.levels = 1, .steer = true, .timeLimit = std::numeric_limits<double>::max()});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["result"], "win") << lines[0];
}

TEST_F(BotPlay, ASquadThatDoesNothingLosesItsLevelWhenTheClockRunsOutAndTriesItAgain) {
  const Lines lines = Play({.levels = 2, .steer = false, .timeLimit = 6});
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    const nlohmann::json& level = lines[i];
    EXPECT_EQ(level["asset"], "Levels/Tutorial1") << "a lost level is played again";
    EXPECT_EQ(level["result"], "lose");
    EXPECT_EQ(level["timedOut"], true);
    EXPECT_NEAR(level["seconds"].get<double>(), 6.0, 0.05);
    EXPECT_FALSE(level["cartArrived"]) << "the cart waits for the squad";
    EXPECT_EQ(level["coins"], 0);
  }
  EXPECT_EQ(lines[2]["losses"], 2);
  EXPECT_EQ(lines[2]["wins"], 0);
}

TEST_F(BotPlay, AfterAWonLevelTheNextStartGoesOnFromTheNextLevelWithTheCoinsKept) {
  const Lines first = Play({.levels = 1, .steer = true, .timeLimit = 120});
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(first[0]["result"], "win") << first[0];
  const int kept = first[0]["coinsTotal"];
  EXPECT_GT(kept, 50) << "the coins picked up and the win popup's fixed reward";

  Start("save.db");
  EXPECT_EQ(game::SaveSystem::Load("Currency.Coins", -1), kept);
  const Lines second = Play({.levels = 1, .steer = false, .timeLimit = 2});
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0]["level"], first[0]["level"].get<int>() + 1);
  EXPECT_EQ(second[0]["asset"], "Levels/Tutorial2");
}

TEST_F(BotPlay, OnTheStartPopupTheBotBuysTheUpgradesItCanAfford) {
  constexpr int kCoins = 400;
  game::SaveSystem::Save("Currency.Coins", kCoins);
  const Lines lines = Play({.levels = 2, .steer = false, .timeLimit = 2});
  ASSERT_EQ(lines.size(), 3u);
  const nlohmann::json& bought = lines[0]["upgrades"];
  ASSERT_FALSE(bought.empty()) << lines[0];
  EXPECT_LT(lines[0]["coinsTotal"].get<int>(), kCoins);
  const int left = lines[0]["coinsTotal"];
  EXPECT_EQ(lines[1]["coinsTotal"], left) << "nothing more bought: " << lines[1];
  EXPECT_TRUE(lines[1]["upgrades"].empty()) << "what is left pays for no card: " << lines[1];
}

TEST_F(BotPlay, ARunStartedAtALevelOfTheSequencePlaysThatLevelWithTheBudgetToShopWith) {
  const Lines lines = Play({.levels = 1, .steer = false, .timeLimit = 2, .startLevel = 5, .upgradeBudget = 100});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["level"], 5);
  EXPECT_EQ(lines[0]["asset"], "Levels/Level3") << "two tutorial levels come first";
  EXPECT_FALSE(lines[0]["upgrades"].empty()) << lines[0];
  EXPECT_LT(lines[0]["coinsTotal"].get<int>(), 100) << "the budget went on upgrades: " << lines[0];
}

// The shop item asset a card shows: "Squad size" is Shop/SquadSize.
std::string ItemOfCard(const std::string& card) {
  std::string name;
  bool wordStart = true;
  for (const char c : card) {
    if (c == ' ') {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

TEST_F(BotPlay, ThreeLevelsFromAFreshSaveReportEachStartEndAndUpgradeToThePublisherSdk) {
  const Lines lines = Play({.levels = 3, .steer = true, .timeLimit = 120});
  ASSERT_EQ(lines.size(), 4u);

  // What the run reported, event by event, from the log beside the save.
  std::ifstream log(dir / "save.analytics.log");
  Lines reported;
  for (std::string line; std::getline(log, line);) reported.push_back(nlohmann::json::parse(line));
  // Each level: its start at the load, the cards bought on its start popup, its end.
  std::size_t at = 0;
  int upgrades = 0;
  for (int i = 0; i < 3; ++i) {
    const nlohmann::json& level = lines[static_cast<std::size_t>(i)];
    ASSERT_LT(at, reported.size()) << "level " << i + 1 << " reported no start";
    const nlohmann::json& start = reported[at++];
    EXPECT_EQ(start["event"], "level_start") << start;
    for (const auto& card : level["upgrades"]) {
      ASSERT_LT(at, reported.size());
      const nlohmann::json& bought = reported[at++];
      EXPECT_EQ(bought["event"], "upgrade_bought") << bought;
      EXPECT_EQ(bought["item"], ItemOfCard(card.get<std::string>())) << bought;
      EXPECT_EQ(bought["level"].dump(), start["level"].get<std::string>()) << "the level index as a number";
      EXPECT_EQ(bought["condition"], "buy");
      ++upgrades;
    }
    ASSERT_LT(at, reported.size()) << "level " << i + 1 << " reported no end";
    const nlohmann::json& end = reported[at++];
    EXPECT_EQ(end["event"], "level_finished") << end;
    EXPECT_EQ(end["level"], start["level"]);
    EXPECT_EQ(end["result"], level["result"]) << end;
    // Counted from the level's load, so the start popup's seconds come on top of the bot's.
    const double played = level["seconds"];
    EXPECT_GE(end["seconds"].get<int>(), static_cast<int>(std::floor(played))) << end << level;
    EXPECT_LE(end["seconds"].get<int>(), played + 10) << end << level;
  }
  // The start of the level after the last one played.
  ASSERT_EQ(reported.size(), at + 1) << reported.back();
  EXPECT_EQ(reported.back()["event"], "level_start");
  EXPECT_GT(upgrades, 0) << "the coins of the first win buy upgrades";
}

// The first long main level ends in a fight against seventeen enemies of both kinds: the squad
// wins it by running from the close-combat ones round the cart and stepping up to the gunners.
TEST_F(BotPlay, TheBotWinsTheFinishFightOfLevel5) {
  const Lines lines = Play({.levels = 1, .steer = true, .startLevel = 7, .upgradeBudget = 200});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["asset"], "Levels/Level5");
  EXPECT_TRUE(lines[0]["cartArrived"]) << lines[0];
  EXPECT_EQ(lines[0]["result"], "win") << lines[0];
}

// The start popup opens the daily reward's popup while a reward waits; the bot collects it and
// closes it, once a day by the game's clock, run after run on the same save.
TEST_F(BotPlay, TheBotCollectsTheDailyRewardOnceADayAcrossRuns) {
  const auto at = [](const char* time) {
    return app::BotOptions{.levels = 1, .steer = false, .timeLimit = 2, .clockStart = engine::ParseUtcTimestamp(time)};
  };
  const Lines first = Play(at("2030-01-02T08:00:00.000Z"));
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0]["coinsTotal"], 20) << "day 1's coins, too few for any card: " << first[0];
  EXPECT_EQ(game::SaveSystem::Load("Meta.Daily.LEarnCount", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("Meta.Daily.CanTake", -1), 0);

  Start("save.db");
  const Lines later = Play(at("2030-01-02T20:00:00.000Z"));
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[0]["coinsTotal"], 20) << "nothing more the same day";
  EXPECT_EQ(game::SaveSystem::Load("Meta.Daily.LEarnCount", -1), 1);

  Start("save.db");
  const Lines nextDay = Play(at("2030-01-03T08:01:00.000Z"));
  ASSERT_EQ(nextDay.size(), 2u);
  EXPECT_EQ(game::SaveSystem::Load("Meta.Daily.LEarnCount", -1), 2) << "day 2 collected";
  EXPECT_EQ(game::SaveSystem::Load("Meta.Daily.CanTake", -1), 0);
}

// Ten levels from a fresh save, twice from the same seed: no crash, and the same lines (a level
// stalled at its finish ends by the clock, which keeps the run short).
TEST_F(BotPlay, TenLevelsWithAFixedSeedRepeatLineForLine) {
  const app::BotOptions options{.levels = 10, .steer = true, .timeLimit = 90};
  const Lines first = Play(options);
  Start("again.db");
  const Lines second = Play(options);
  ASSERT_EQ(first.size(), 11u);
  EXPECT_GE(first.back()["wins"].get<int>(), 6) << first.back();
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "line " << i;
}

}  // namespace
