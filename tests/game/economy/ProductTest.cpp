/*
 * Tests prices, rewards and the products that join them, from single values up to an authored
 * button. A product asks its price whether it can be paid, pays it, and then grants the reward; a
 * refusal at the first step leaves all balances as they were. The tests watch this through two
 * currencies, coins starting at 50 and gems at 0, and through CountChanged, which reports the
 * difference and not the new balance.
 */
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/flow/PlayerStats.h"
#include "game/economy/ChestReward.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyPrice.h"
#include "game/economy/CurrencyReward.h"
#include "game/economy/EconomyStage.h"
#include "game/economy/Free.h"
#include "game/economy/GameProgressionPrice.h"
#include "game/economy/MonoProduct.h"
#include "game/economy/MultiplePrice.h"
#include "game/economy/Product.h"

namespace {

using testing::ElementsAre;

// A reward that notes the balance of a currency at the moment it is granted.
struct BalanceProbe final : game::IReward {
  // Both arguments are kept by reference, so the currency and the vector must outlive the probe.
  BalanceProbe(const game::Currency& watched, std::vector<int>& seen) : currency(watched), balances(seen) {}
  void TakeReward() override { balances.push_back(currency.Count()); }
  const game::Currency& currency;
  std::vector<int>& balances;
};

struct ProductTest : testing::Test, gametest::EconomyStage {
  // The members below are initialised before this body runs, so both currencies are already loaded
  // here.
  ProductTest() { coins.SetCount(50); }

  std::unique_ptr<game::CurrencyPrice> Costs(int count, game::Currency& currency) {
    return std::make_unique<game::CurrencyPrice>(&currency, count);
  }
  std::unique_ptr<game::CurrencyPrice> Costs(int count) { return Costs(count, coins); }

  game::Currency& coins = Asset<game::Currency>("Currencies/Coins", "Currency");
  game::Currency& gems = Asset<game::Currency>("Currencies/Gems", "Currency");
};

TEST_F(ProductTest, APriceOfExactlyTheBalanceIsPaidToZero) {
  auto price = Costs(50);
  ASSERT_TRUE(price->IsCanBuy());
  std::vector<int> changes;
  auto watch = coins.CountChanged.Add(game::Handler<int>([&](const int& d) { changes.push_back(d); }));
  price->Buy();
  watch.Invoke();
  EXPECT_EQ(coins.Count(), 0);
  EXPECT_THAT(changes, ElementsAre(-50));
}

TEST_F(ProductTest, APriceLargerThanTheBalanceIsRefusedAndPaysNothing) {
  // One coin more than the balance of 50. The gems staying at 0 shows that the reward did not run
  // either.
  game::Product product(std::make_unique<game::CurrencyReward>(&gems, 3), Costs(51));
  EXPECT_FALSE(product.CanBuy());
  EXPECT_FALSE(product.TryBuy());
  EXPECT_EQ(coins.Count(), 50);
  EXPECT_EQ(gems.Count(), 0);
}

TEST_F(ProductTest, APriceOfAGoneCurrencyIsRefused) {
  // A default price names no currency. Its Count is set to 0 so that the refusal cannot come from
  // a balance that is too small.
  game::CurrencyPrice price;
  price.Count = 0;
  EXPECT_FALSE(price.IsCanBuy());
}

TEST_F(ProductTest, ThePriceIsPaidBeforeTheRewardIsGranted) {
  // Declared before the product, which owns the probe that writes into it, and so destroyed after
  // it.
  std::vector<int> balancesWhenGranted;
  game::Product product(std::make_unique<BalanceProbe>(coins, balancesWhenGranted), Costs(30));
  EXPECT_TRUE(product.TryBuy());
  // The second purchase cannot be paid: its reward never runs.
  EXPECT_FALSE(product.TryBuy());
  // 50 - 30 = 20 is the balance the reward sees; if it were granted first, the probe would note
  // 50. Those 20 do not cover a second 30.
  EXPECT_THAT(balancesWhenGranted, ElementsAre(20));
}

TEST_F(ProductTest, AMultiplePriceIsPayableOnlyWhenEveryPartIs) {
  // The 10 coins are there but the one gem is not, so the whole price is refused and the coins
  // part is not taken on its own.
  game::MultiplePrice both;
  both.Prices().push_back(Costs(10));
  both.Prices().push_back(Costs(1, gems));
  EXPECT_FALSE(both.IsCanBuy());
  // The parts move into the product's price, so `both` is not used after this line. The reward may
  // be null here because the purchase is refused before any grant.
  game::Product product(nullptr, std::make_unique<game::MultiplePrice>(std::move(both)));
  EXPECT_FALSE(product.TryBuy());
  EXPECT_EQ(coins.Count(), 50);

  // With no parts there is nothing that could refuse, so an empty price is payable and costs
  // nothing.
  game::MultiplePrice none;
  EXPECT_TRUE(none.IsCanBuy());
  none.Buy();
  EXPECT_EQ(coins.Count(), 50);
}

TEST_F(ProductTest, AChestGrantsItsRewardsInOrder) {
  game::ChestReward chest;
  chest.Rewards.push_back(std::make_unique<game::CurrencyReward>(&coins, 5));
  chest.Rewards.push_back(std::make_unique<game::CurrencyReward>(&coins, 7));
  std::vector<int> changes;
  auto watch = coins.CountChanged.Add(game::Handler<int>([&](const int& d) { changes.push_back(d); }));
  chest.TakeReward();
  watch.Invoke();
  // Each reward raises its own change, in the order of the list, rather than one change of 12.
  EXPECT_THAT(changes, ElementsAre(5, 7));
  EXPECT_EQ(coins.Count(), 62);
}

TEST_F(ProductTest, ARewardThatWouldOverflowSaturates) {
  // Adding 100 to a balance one below the limit would overflow an int, so the count stops at
  // INT_MAX.
  coins.SetCount(INT_MAX - 1);
  game::CurrencyReward{&coins, 100}.TakeReward();
  EXPECT_EQ(coins.Count(), INT_MAX);
}

TEST_F(ProductTest, ACurrencyRewardIsACopyableValue) {
  game::CurrencyReward won{&coins, 12};
  game::CurrencyReward kept = won;
  // The copy has its own Count: clearing the original leaves 12 to grant, 50 + 12 = 62.
  won.Count = 0;
  kept.TakeReward();
  EXPECT_EQ(coins.Count(), 62);
}

TEST_F(ProductTest, GameProgressionAsksForWinsAndTakesNothing) {
  game::GameProgressionPrice byDefault;
  // A player who has won nothing yet cannot pay the default four wins.
  EXPECT_FALSE(byDefault.IsCanBuy());
  byDefault.Buy();
  EXPECT_EQ(coins.Count(), 50);
  EXPECT_TRUE(game::Free().IsCanBuy());
}

TEST_F(ProductTest, GameProgressionIsPaidByThePlayersSavedWins) {
  const game::GameProgressionPrice price;  // four wins
  // Three and four wins stand on either side of the bound; nine shows that more than the target
  // also counts as paid.
  for (const auto& [wins, canBuy] : {std::pair{0.0, false}, std::pair{3.0, false}, std::pair{4.0, true}, std::pair{9.0, true}}) {
    game::PlayerStats::SetWinsCount(wins);
    EXPECT_EQ(price.IsCanBuy(), canBuy) << wins << " wins";
  }
}

// An authored product button: its price, its reward (by the Cyrillic-initial field name the
// content keeps) and its callbacks as a designer writes them.
TEST_F(ProductTest, AnAuthoredProductButtonPaysGrantsAndReports) {
  engine::GameObject& button = Spawn("Prefabs/Buy", R"({"name": "Buy", "id": "buy", "components": [
      {"class": "MonoProduct", "fields": {"Product": {
         "_price": {"class": "CurrencyPrice", "fields": {"Currency": "Currencies/Coins", "Count": 20}},
         "_reward": {"class": "CurrencyReward", "fields": {"\u0421urrency": "Currencies/Gems", "Count": 2}}},
       "Events": {"Buy": [{"target": "buy", "method": "SetActive", "argument": false}]}}}]})");
  auto* product = button.GetComponent<game::MonoProduct>();
  ASSERT_NE(product, nullptr);
  int cannot = 0;
  product->Events().CannotBuy.AddListener([&] { ++cannot; });

  // Both purchases go through, although the first switches the button off, because Buy is called
  // directly: 50 - 20 - 20 = 10 coins and 2 + 2 = 4 gems.
  product->Buy();
  product->Buy();
  EXPECT_EQ(coins.Count(), 10);
  EXPECT_EQ(gems.Count(), 4);
  EXPECT_FALSE(button.ActiveSelf());

  // 10 left for a price of 20: refused, nothing paid, nothing fired.
  button.SetActive(true);
  product->Buy();
  EXPECT_FALSE(product->CanBuy());
  EXPECT_EQ(cannot, 1);
  EXPECT_EQ(coins.Count(), 10);
  EXPECT_EQ(gems.Count(), 4);
  EXPECT_TRUE(button.ActiveSelf());
}

}  // namespace
