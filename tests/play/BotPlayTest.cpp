#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/bot/BotSession.h"
#include "app/bot/EscortBrain.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/cart/Cart.h"
#include "game/cart/MoveToPath.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelsConfig.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

using Lines = std::vector<nlohmann::json>;

// The place of `asset` in the level sequence (tutorial levels first); -1 when it is not in it.
int SequencePosition(const std::string& asset) {
  const game::LevelsConfig& config = game::LevelManager::Config();
  int position = 0;
  for (const auto* list : {&config.Tutorial(), &config.Main()}) {
    for (const auto& level : *list) {
      if (level && level->Path() == asset) return position;
      ++position;
    }
  }
  return -1;
}

// The bot plays the shipped game scene on a save of the test's own, in fixed frames, from a
// fixed seed. The fresh save is moved on to Level1, the one level with a squad and a cart so
// far (the levels before it are stand-ins).
class BotPlay : public testing::Test {
 protected:
  void SetUp() override {
    Start("save.db");
    const int position = SequencePosition("Levels/Level1");
    ASSERT_GE(position, 0) << "Level1 is in the level sequence";
    game::SaveSystem::Save("LevelIndex", position);
    game::SaveSystem::Save("RealLevelIndex", position);
  }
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

// The finish fight is what wins a level; it stands in here for it, winning as the cart arrives.
void WinAtTheEndOfTheRoute(engine::World& world) {
  const game::Cart* cart = app::CartOfTheLevel(world);
  if (cart && cart->MoveToPath()->IsCompleted()) game::EventManager::Invoke(game::MainEnumEvent::Win);
}

// Until the finish fight lands no level is won; the clock ends it once the cart has arrived.
TEST_F(BotPlay, FromAFreshSaveTheBotEscortsTheCartOfLevel1ToTheEndOfItsRoute) {
  const Lines lines = Play({.levels = 1, .steer = true, .timeLimit = 75});
  ASSERT_EQ(lines.size(), 2u);
  const nlohmann::json& level = lines[0];
  EXPECT_EQ(level["asset"], "Levels/Level1");
  EXPECT_TRUE(level["cartArrived"]) << level;
  EXPECT_TRUE(level["result"] == "win" || level.value("timedOut", false)) << "no loss but the clock's: " << level;
  EXPECT_GT(level["squad"].get<int>(), 2) << "free characters were recruited on the way: " << level;
  EXPECT_GT(level["coins"].get<int>(), 0) << "coins were picked up on the way: " << level;
  EXPECT_EQ(lines[1]["summary"], true);
  EXPECT_EQ(lines[1]["levels"], 1);
}

TEST_F(BotPlay, ASquadThatDoesNothingLosesItsLevelWhenTheClockRunsOutAndTriesItAgain) {
  const Lines lines = Play({.levels = 2, .steer = false, .timeLimit = 6});
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    const nlohmann::json& level = lines[i];
    EXPECT_EQ(level["asset"], "Levels/Level1") << "a lost level is played again";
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
  const Lines first = Play({.levels = 1, .steer = true, .timeLimit = 75}, WinAtTheEndOfTheRoute);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(first[0]["result"], "win") << first[0];
  const int kept = first[0]["coinsTotal"];
  EXPECT_GT(kept, 50) << "the coins picked up and the win popup's fixed reward";

  Start("save.db");
  EXPECT_EQ(game::SaveSystem::Load("Currency.Coins", -1), kept);
  const Lines second = Play({.levels = 1, .steer = false, .timeLimit = 2});
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0]["level"], first[0]["level"].get<int>() + 1);
  EXPECT_NE(second[0]["asset"], "Levels/Level1");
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

TEST_F(BotPlay, ARunOfLevelsWithAFixedSeedRepeatsLineForLine) {
  const app::BotOptions options{.levels = 3, .steer = true, .timeLimit = 12};
  const Lines first = Play(options);
  Start("again.db");
  game::SaveSystem::Save("LevelIndex", SequencePosition("Levels/Level1"));
  game::SaveSystem::Save("RealLevelIndex", SequencePosition("Levels/Level1"));
  const Lines second = Play(options);
  ASSERT_EQ(first.size(), 4u);
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "line " << i;
}

}  // namespace
