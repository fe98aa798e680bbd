/*
 * Checks how currencies store, limit and report their amounts, and how earnings and tracking
 * follow them. Currency assets are written as JSON and loaded by the stage; plain and limited ones
 * keep their count in SaveSystem under a key made from the asset's name, while a RuntimeCurrency
 * keeps it in memory. CountChanged passes on the difference that a write really made, and Changes
 * records it for the tests.
 */
#include <climits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/economy/EconomyStage.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/Currency.h"
#include "game/economy/InGameEarnedCurrency.h"
#include "game/economy/LimitedCurrency.h"
#include "game/economy/RuntimeCurrency.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"

namespace {

using testing::ElementsAre;

// Records every difference a currency reports.
struct Changes {
  // The handler holds "this", so the object has to stay where it was made. The list is declared
  // before the token and so is ready before the subscription begins.
  explicit Changes(const game::Currency& currency)
      : token(currency.CountChanged.Add(game::Handler<int>([this](const int& d) { seen.push_back(d); }))) {}
  // Invoking the token drops the subscription while the list still exists; the currency can
  // outlive this object.
  ~Changes() { token.Invoke(); }
  std::vector<int> seen;
  game::DisposeContainer token;
};

struct CurrencyTest : testing::Test, gametest::EconomyStage {
  game::Currency& Coins(int startCount = 0) {
    return Asset<game::Currency>("Currencies/Coins", "Currency", R"({"StartCount": )" + std::to_string(startCount) + "}");
  }
};

TEST_F(CurrencyTest, ReadsItsStartCountUntilTheFirstWriteCreatesItsKey) {
  game::Currency& coins = Coins(25);
  EXPECT_EQ(coins.PrefsKey(), "Currency.Coins");
  EXPECT_EQ(coins.Count(), 25);
  EXPECT_FALSE(game::SaveSystem::HasKey("Currency.Coins"));

  coins.SetCount(40);
  EXPECT_EQ(game::SaveSystem::Load("Currency.Coins", 0), 40);
}

TEST_F(CurrencyTest, TheAmountSurvivesTheNextRun) {
  Coins().Add(120);
  Restart();
  EXPECT_EQ(Load<game::Currency>("Currencies/Coins").Count(), 120);
}

TEST_F(CurrencyTest, ANegativeWriteStoresZeroAndReportsWhatWasLost) {
  game::Currency& coins = Coins();
  coins.SetCount(30);
  Changes changes(coins);
  // The stored amount goes from 30 to 0, so the report is -30 and not the -35 that was asked for.
  coins.SetCount(-5);
  EXPECT_EQ(coins.Count(), 0);
  EXPECT_THAT(changes.seen, ElementsAre(-30));
}

TEST_F(CurrencyTest, AddsSaturateAtThe32BitLimitsInsteadOfWrapping) {
  struct Case {
    int start;
    int add;
    int expected;
  };
  // The first two would pass INT_MAX and stop there; 30 plus INT_MIN stops at 0, and 10 - 3 is an
  // ordinary spend. SetCount overwrites what the case before it saved.
  for (const Case& c : {Case{INT_MAX - 10, 50, INT_MAX}, Case{INT_MAX, INT_MAX, INT_MAX}, Case{30, INT_MIN, 0},
                        Case{10, -3, 7}}) {
    game::Currency& coins = Coins();
    coins.SetCount(c.start);
    coins.Add(c.add);
    EXPECT_EQ(coins.Count(), c.expected) << c.start << " + " << c.add;
  }
}

TEST_F(CurrencyTest, ADebtInTheSaveReadsAsAnEmptyPurse) {
  game::SaveSystem::Save("Currency.Coins", -40);
  EXPECT_EQ(Coins().Count(), 0);
}

TEST_F(CurrencyTest, AnAmountThatIsNoNumberReadsAsTheStartCountAndStaysUntilTheNextWrite) {
  game::SaveSystem::SaveRaw("Currency.Coins", "lots");
  game::Currency& coins = Coins(25);
  EXPECT_EQ(coins.Count(), 25);
  EXPECT_EQ(game::SaveSystem::LoadRaw("Currency.Coins"), "lots");
  // Adding starts from the amount as read, so 25 + 5 is written over the bad text.
  coins.Add(5);
  EXPECT_EQ(coins.Count(), 30);
}

TEST_F(CurrencyTest, ALimitedCurrencyStopsAtItsMaximum) {
  auto& gems = Asset<game::LimitedCurrency>("Currencies/Gems", "LimitedCurrency", R"({"MaxCount": 100})");
  gems.SetCount(90);
  Changes changes(gems);
  // 90 + 20 would be 110; the count stops at 100 and the report is the 10 that was really added.
  gems.Add(20);
  EXPECT_EQ(gems.Count(), 100);
  EXPECT_EQ(game::SaveSystem::Load("Currency.Gems", 0), 100);
  EXPECT_THAT(changes.seen, ElementsAre(10));
}

TEST_F(CurrencyTest, ARuntimeCurrencyKeepsAnyAmountInMemoryForOneRunOnly) {
  auto& tokens = Asset<game::RuntimeCurrency>("Currencies/Tokens", "RuntimeCurrency", R"({"StartCount": 5})");
  Changes changes(tokens);
  // There is no floor at 0 here: going from 5 to -3 is kept and reported as -8.
  tokens.SetCount(-3);
  EXPECT_EQ(tokens.Count(), -3);
  EXPECT_THAT(changes.seen, ElementsAre(-8));
  EXPECT_FALSE(game::SaveSystem::HasKey("Currency.Tokens"));

  Restart();
  EXPECT_EQ(Load<game::RuntimeCurrency>("Currencies/Tokens").Count(), 5);
}

TEST_F(CurrencyTest, EarnedCurrencyCountsNetGainsSinceTheLastEndGame) {
  game::Currency& coins = Coins();
  auto& earned = world.ActiveScene().CreateObject("Flow").AddComponent<game::InGameEarnedCurrency>();
  // The currency is set while the component is off, and enabling it then starts the subscriptions
  // with that currency in place.
  earned.SetEnabled(false);
  earned.SetObservedCurrency(&coins);
  earned.SetEnabled(true);

  coins.Add(15);
  coins.Add(-5);
  EXPECT_EQ(earned.GenerateReward().Count, 10);
  // Generating does not reset: the popup and the flow may both ask.
  EXPECT_EQ(earned.GenerateReward().Count, 10);
  EXPECT_EQ(earned.GenerateReward().Currency.Get(), &coins);

  // Disabling drops only the subscriptions, not the count.
  earned.SetEnabled(false);
  // Neither this gain nor the EndGame after it is heard, so the count stays 10.
  coins.Add(100);
  game::EventManager::Invoke(game::GameStatesEM::EndGame);
  EXPECT_EQ(earned.GenerateReward().Count, 10);
  earned.SetEnabled(true);

  // Now EndGame is heard and resets the count, so the 7 stands alone and the 100 missed earlier is
  // not made up.
  game::EventManager::Invoke(game::GameStatesEM::EndGame);
  coins.Add(7);
  EXPECT_EQ(earned.GenerateReward().Count, 7);
}

}  // namespace

namespace {

struct CurrencyTrackingTest : CurrencyTest {
  // The tracker's data is static and would carry over between tests, so it is reset before and
  // after each one.
  CurrencyTrackingTest() {
    gametest::WriteTrackingConfigs(*this);
    game::VariableTracker::ResetForTests();
  }
  ~CurrencyTrackingTest() override { game::VariableTracker::ResetForTests(); }

  static int Tracked(const std::string& key) { return game::VariableTracker::GetDataAnyWay(key).CurrentIntValue; }
};

TEST_F(CurrencyTrackingTest, AmountsReachVariableTrackingOnTheFirstFrameAndAtEveryChange) {
  game::Currency& coins = Coins(30);
  game::Currency& gems = Asset<game::Currency>("Currencies/Gems", "Currency", R"({"StartCount": 2})");
  Spawn("Prefabs/Tracker", R"({"name": "Tracker", "components": [{"class": "CurrencyTracker", "fields": {
      "KeyPrefix": "Wallet ", "Currencies": [{"Currency": "Currencies/Coins"},
                                             {"Currency": "Currencies/Gems", "isUseCustomName": true, "name": "Gold"}]}}]})");
  // The first frame publishes the current amounts. The key is the prefix plus the asset's name, or
  // plus the custom name where one is used: "Wallet Coins" and "Wallet Gold".
  Step();
  EXPECT_EQ(Tracked("Wallet Coins"), 30);
  EXPECT_EQ(Tracked("Wallet Gold"), 2);
  coins.Add(12);
  gems.Add(-1);
  // No frame runs after the changes: 30 + 12 and 2 - 1 are tracked at once.
  EXPECT_EQ(Tracked("Wallet Coins"), 42);
  EXPECT_EQ(Tracked("Wallet Gold"), 1);
  EXPECT_EQ(game::VariableTracker::GetDataAnyWay("Wallet Coins").MaxIntValue, 42);
}

}  // namespace
