#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "game/economy/AddCartHealth.h"
#include "game/economy/AddDamage.h"
#include "game/economy/AddSquadHealth.h"
#include "game/economy/Currency.h"
#include "game/economy/SquadCount.h"
#include "game/economy/VisualShopItem.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace {

// The shipped economy over a save of its own.
struct ShippedEconomy : testing::Test {
  ShippedEconomy() {
    engine::OpenPlatformStore(dir / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    engine::ResourceStore::Main().Reset(SE_ASSETS_DIR);
  }
  ~ShippedEconomy() override { engine::ResourceStore::Main().Reset(SE_ASSETS_DIR); }

  template <class T>
  static T& Load(const std::string& path) {
    return dynamic_cast<T&>(engine::ResourceStore::Main().Load(path));
  }

  // What climbing the whole ladder of `path` costs, rung by rung.
  template <class Kind>
  std::vector<int> ClimbPrices(const std::string& path) {
    auto& coins = Load<game::Currency>("Currencies/Coins");
    auto& item = Load<game::VisualShopItem>(path);
    EXPECT_TRUE(item.IsUpgradable()) << path;
    EXPECT_FALSE(item.Name().empty()) << path;
    EXPECT_EQ(item.GetContainer<Kind>()->Upgrades().size(), item.Upgrades().size()) << path;
    std::vector<int> prices;
    coins.SetCount(1'000'000);
    while (item.CanBuy()) {
      const int before = coins.Count();
      EXPECT_TRUE(item.TryBuy()) << path;
      prices.push_back(before - coins.Count());
    }
    return prices;
  }

  test::TempDir dir;
};

TEST_F(ShippedEconomy, TheCoinsStartEmptyAndThePickUpPaysIntoThem) {
  EXPECT_EQ(Load<game::Currency>("Currencies/Coins").Count(), 0);
  EXPECT_EQ(Load<game::Currency>("Currencies/Coins").PrefsKey(), "Currency.Coins");
  EXPECT_NO_THROW(Load<engine::Template>("Prefabs/CoinPickUp"));
}

// A level pays some 30 to 60 coins early on: the first rung of every ladder is bought after a
// level or two, and the rungs after it cost more and more, so the shop still has something to
// save for after twenty levels.
TEST_F(ShippedEconomy, EveryUpgradeLadderHasEightRisingStepsAndAnAffordableFirst) {
  const std::vector<std::vector<int>> ladders = {
      ClimbPrices<game::SquadCount>("Shop/SquadSize"), ClimbPrices<game::AddDamage>("Shop/SquadDamage"),
      ClimbPrices<game::AddSquadHealth>("Shop/SquadHealth"), ClimbPrices<game::AddCartHealth>("Shop/CartHealth")};
  int firstFour = 0;
  for (const std::vector<int>& prices : ladders) {
    ASSERT_GE(prices.size(), 8u);
    EXPECT_LE(prices.front(), 60);
    for (std::size_t i = 1; i < prices.size(); ++i) EXPECT_GT(prices[i], prices[i - 1]);
    for (std::size_t i = 0; i < 4; ++i) firstFour += prices[i];
  }
  // Twenty early levels (about 900 coins) do not buy half of every ladder.
  EXPECT_GT(firstFour, 20 * 45);
}

}  // namespace
