/*
 * Tests shop items sold as upgrade ladders, as single products and as lists of products, together
 * with what follows a purchase: saved levels, unlocking, typed containers, spawned effects and
 * sound. Item writes an asset from JSON, often built by Ladder, and loads it; TryBuy then takes
 * coins from a balance of 1000 and moves the item's level on. Levels and unlock records are saved
 * under keys made from the item's name, so a second item in a test needs another name. After
 * Restart the assets have to be loaded again, because the store has been reset.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundStage.h"
#include "game/economy/AddCartHealth.h"
#include "game/economy/AddDamage.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyReward.h"
#include "game/economy/EconomyStage.h"
#include "game/economy/MonoUpgrades.h"
#include "game/economy/ShopHandler.h"
#include "game/economy/ShopItem.h"
#include "game/economy/UpgradeBehavior.h"
#include "game/economy/UpgradeIndex.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"

namespace {

using testing::ElementsAre;

// A ladder of cart health upgrades: entry k adds k × 10 health and costs (k + 1) × 10 coins.
std::string Ladder(int entries, bool looped, const std::string& more = "") {
  // `more` is pasted in right after the Upgrades array, so it must begin with a comma. Ladder(4,
  // false) gives the rungs 0, 10, 20 and 30 health at 10, 20, 30 and 40 coins.
  std::string rungs;
  for (int k = 0; k < entries; ++k) {
    if (k) rungs += ", ";
    rungs += R"({"_reward": {"class": "AddCartHealth", "fields": {"AddedHealth": )" + std::to_string(k * 10) +
             R"(}}, "_price": {"class": "CurrencyPrice", "fields": {"Currency": "Currencies/Coins", "Count": )" +
             std::to_string((k + 1) * 10) + "}}}";
  }
  return R"({"IsUpgradable": true, "IsLoopedUpgrades": )" + std::string(looped ? "true" : "false") +
         R"(, "Upgrades": [)" + rungs + "]" + more + "}";
}

struct ShopItemTest : testing::Test, gametest::EconomyStage {
  // Coins is initialised before this body, and 1000 covers each ladder used here, so a refusal has
  // another cause unless a test lowers the balance.
  ShopItemTest() { coins.SetCount(1000); }

  game::ShopItem& Item(const std::string& fields, const std::string& name = "Cart") {
    return Asset<game::ShopItem>("Shop/" + name, "ShopItem", fields);
  }
  // The cast is to a reference, so an upgrade of another kind throws instead of giving null. The
  // item must have a current upgrade.
  int AddedHealth(game::ShopItem& item) { return dynamic_cast<game::AddCartHealth&>(*item.CurrentUpgrade()).AddedHealth; }

  game::Currency& coins = Asset<game::Currency>("Currencies/Coins", "Currency");
};

TEST(UpgradeIndex, TheStoreRuleLimitsOrWrapsModuloOneLessThanTheLadder) {
  struct Case {
    int value, count;
    bool looped;
    int expected;
  };
  // Without looping the value is held between 0 and count - 1: 7 on 4 gives 3, and -1 gives 0.
  // With looping it is taken modulo count - 1: on 4 entries 3 gives 0, 5 gives 2, and -1 wraps up
  // to 2. An empty ladder gives 0, and so does a looped ladder of one, where the modulus would be
  // zero.
  for (const Case& c : {Case{2, 4, false, 2}, Case{7, 4, false, 3}, Case{-1, 4, false, 0}, Case{0, 0, false, 0},
                        Case{3, 4, true, 0}, Case{2, 4, true, 2}, Case{5, 4, true, 2}, Case{-1, 4, true, 2},
                        Case{1, 2, true, 0}, Case{4, 1, true, 0}}) {
    EXPECT_EQ(game::StoreUpgradeIndex(c.value, c.count, c.looped), c.expected)
        << c.value << " on " << c.count << (c.looped ? " looped" : "");
  }
}

TEST_F(ShopItemTest, ALadderClimbsPayingTheRungItReachesAndStopsAtTheTop) {
  game::ShopItem& item = Item(Ladder(4, false));
  std::vector<int> balances;
  for (int level = 1; level <= 3; ++level) {
    ASSERT_TRUE(item.TryBuy()) << level;
    balances.push_back(coins.Count());
    EXPECT_EQ(item.CurrentUpgradeIndex(), level);
  }
  // The item starts on entry 0, so the first purchase pays entry 1's price: 1000 - 20 = 980, then
  // - 30 = 950 and - 40 = 910. Entry 0's own price of 10 is not charged on the way up.
  EXPECT_THAT(balances, ElementsAre(980, 950, 910));
  // The default of -1 cannot be mistaken for a saved level.
  EXPECT_EQ(game::SaveSystem::Load("shop.Cart.Upgrades", -1), 3);
  EXPECT_FALSE(item.CanBuy());
  EXPECT_FALSE(item.TryBuy());
  EXPECT_EQ(coins.Count(), 910);
  EXPECT_EQ(AddedHealth(item), 30);
}

TEST_F(ShopItemTest, ALoopedLadderWrapsToItsFirstRungPayingItAndNeverMakesTheLastCurrent) {
  game::ShopItem& item = Item(Ladder(4, true));
  std::vector<int> levels;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(item.TryBuy());
    levels.push_back(item.CurrentUpgradeIndex());
  }
  // Four entries wrap modulo three: after level 2 comes 3 % 3 = 0, so entry 3 and its price of 40
  // are passed over.
  EXPECT_THAT(levels, ElementsAre(1, 2, 0, 1));
  // 20 + 30, then entry 0's 10 for the wrap, then 20 again.
  EXPECT_EQ(coins.Count(), 1000 - 20 - 30 - 10 - 20);
}

TEST_F(ShopItemTest, APurchaseWithoutEnoughCoinsPaysNothingAndLeavesTheLevel) {
  game::ShopItem& item = Item(Ladder(4, false));
  // One coin short of entry 1's 20, yet enough for entry 0's 10, so the refusal also shows which
  // rung's price is asked.
  coins.SetCount(19);
  int upgrades = 0;
  auto watch = item.Upgraded().Add(game::Handler<game::Upgrade*>([&](game::Upgrade* const&) { ++upgrades; }));
  EXPECT_FALSE(item.CanBuy());
  EXPECT_FALSE(item.TryBuy());
  watch.Invoke();
  EXPECT_EQ(coins.Count(), 19);
  EXPECT_EQ(item.CurrentUpgradeIndex(), 0);
  // A refused purchase does not write the level, not even as 0.
  EXPECT_FALSE(game::SaveSystem::HasKey("shop.Cart.Upgrades"));
  EXPECT_EQ(upgrades, 0);
}

TEST_F(ShopItemTest, TheLevelSurvivesTheNextRun) {
  // The asset is written and loaded again for the second purchase, which still climbs on from
  // level 1.
  ASSERT_TRUE(Item(Ladder(4, false)).TryBuy());
  ASSERT_TRUE(Item(Ladder(4, false)).TryBuy());
  Restart();
  game::ShopItem& item = Load<game::ShopItem>("Shop/Cart");
  EXPECT_EQ(item.CurrentUpgradeIndex(), 2);
  EXPECT_EQ(AddedHealth(item), 20);
  // The currency is loaded again because the `coins` reference belongs to the run before Restart.
  EXPECT_EQ(Load<game::Currency>("Currencies/Coins").Count(), 1000 - 20 - 30);
}

TEST_F(ShopItemTest, ASavedLevelBeyondAShortenedLadderReadsAsItsTopRung) {
  // Saved before the item is loaded. Level 12 on four entries is held at 3, the rung with 30
  // health, and from the top there is nothing left to buy.
  game::SaveSystem::Save("shop.Cart.Upgrades", 12);
  game::ShopItem& item = Item(Ladder(4, false));
  EXPECT_EQ(AddedHealth(item), 30);
  EXPECT_FALSE(item.TryBuy());
  EXPECT_EQ(coins.Count(), 1000);
}

TEST_F(ShopItemTest, ALockedItemCannotBeBoughtWhateverItsPrice) {
  game::ShopItem& item = Item(Ladder(4, false, R"(, "IsUnlockable": true)"));
  EXPECT_FALSE(item.CanBuy());
  EXPECT_FALSE(item.TryBuy());
  EXPECT_EQ(coins.Count(), 1000);
  // The same lock with _isUnlockFromStart set can be bought at once. It has its own name so that
  // it does not share the first item's records.
  EXPECT_TRUE(Item(Ladder(4, false, R"(, "IsUnlockable": true, "_isUnlockFromStart": true)"), "Open").TryBuy());
}

// Unlocks once two levels are passed; unlocking pays the single product's reward once.
TEST_F(ShopItemTest, AnUnlockableItemKeepsItsRecordAndPaysItsProductsRewardOnce) {
  gametest::WriteTrackingConfigs(*this);
  // The tracker's state is static and outlives a stage, so the test starts from a cleared one and
  // clears it again at the end.
  game::VariableTracker::ResetForTests();
  // Passed to Ladder as `more`, hence the leading comma. The condition asks for a \"Level Passed\"
  // of 2, and the reward is 25 coins.
  const std::string locked = R"(, "IsUnlockable": true, "UnlockConditions": [{"class": "CheckTrackingVariable",
      "fields": {"Variable": {"Key": "Level Passed"}, "TrackingType": "Max", "Target": 2}}],
      "Product": {"_price": {"class": "Free"}, "_reward": {"class": "CurrencyReward",
                  "fields": {"\u0421urrency": "Currencies/Coins", "Count": 25}}})";
  game::ShopItem& item = Item(Ladder(4, false, locked));
  ASSERT_EQ(item.UnlockConditions().size(), 1u);
  EXPECT_FALSE(item.TryUnlock());
  EXPECT_FALSE(item.CanBuy());
  EXPECT_FALSE(item.TryEarnReward()) << "no reward while locked";

  // Exactly the target. The condition being met is not enough by itself: the test calls TryUnlock
  // before it expects the item to be open.
  game::VariableTracker::UpdateValue("Level Passed", 2);
  EXPECT_TRUE(item.TryUnlock());
  EXPECT_TRUE(item.IsUnlocked());
  EXPECT_TRUE(item.CanBuy());
  EXPECT_TRUE(item.TryEarnReward());
  EXPECT_FALSE(item.TryEarnReward());
  // 1000 + 25 once; the second TryEarnReward is refused and adds nothing.
  EXPECT_EQ(coins.Count(), 1025);
  EXPECT_EQ(game::SaveSystem::Load("Unlocks.Cart", std::string()), R"({"IsRewardEarned":true,"IsUnlocked":true})");

  Restart();
  // The state comes from the save record: TryUnlock is not called in this run.
  game::ShopItem& again = Item(Ladder(4, false, locked));
  EXPECT_TRUE(again.IsUnlocked()) << "remembered";
  EXPECT_TRUE(again.IsEarnedReward());

  game::ShopItem& plain = Item(Ladder(4, false), "Plain");
  EXPECT_TRUE(plain.IsUnlocked());
  EXPECT_FALSE(plain.IsEarnedReward()) << "an item that needs no unlocking has no unlock reward";
  EXPECT_FALSE(game::SaveSystem::HasKey("Unlocks.Plain"));
  game::VariableTracker::ResetForTests();
}

TEST_F(ShopItemTest, AContainerFollowsLaterPurchasesTyped) {
  game::ShopItem& item = Item(Ladder(4, false));
  // The container is taken before any purchase and still reports the later ones, so a holder need
  // not fetch it again after each upgrade.
  auto container = item.GetContainer<game::AddCartHealth>();
  ASSERT_EQ(container->Upgrades().size(), 4u);
  std::vector<int> heard;
  auto watch = container->Upgraded.Add(
      game::Handler<game::AddCartHealth*>([&](game::AddCartHealth* const& upgrade) { heard.push_back(upgrade->AddedHealth); }));
  ASSERT_TRUE(item.TryBuy());
  ASSERT_TRUE(item.TryBuy());
  watch.Invoke();
  EXPECT_EQ(container->CurrentUpgrade()->AddedHealth, 20);
  // The handler gets the rung just reached, already typed: entry 1 with 10 health, then entry 2
  // with 20.
  EXPECT_THAT(heard, ElementsAre(10, 20));
}

TEST_F(ShopItemTest, AContainerOfAnotherKindIsAnAuthoringErrorNamingTheItem) {
  game::ShopItem& item = Item(Ladder(4, false));
  // The ladder holds AddCartHealth rewards, so asking for AddDamage throws. The exception is
  // caught by hand because its text is checked too.
  try {
    item.GetContainer<game::AddDamage>();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), testing::HasSubstr("Cart"));
  }
}

TEST_F(ShopItemTest, AContainerOfAGoneItemReadsEmpty) {
  // The container is held beyond the life of its item. Once Restart drops the item, it has to
  // answer with null instead of reaching for it.
  auto container = Item(Ladder(4, false)).GetContainer<game::AddCartHealth>();
  Restart();
  EXPECT_EQ(container->Holder(), nullptr);
  EXPECT_EQ(container->CurrentUpgrade(), nullptr);
}

TEST_F(ShopItemTest, RewardAndPriceAreThoseOfTheSingleProductNotOfTheLadder) {
  game::ShopItem& item = Item(Ladder(4, false, R"(, "Product": {
      "_price": {"class": "Free"}, "_reward": {"class": "CurrencyReward", "fields": {"Count": 3}}})"));
  // The ladder's rewards are AddCartHealth, so this cast would throw if Reward answered from the
  // ladder.
  EXPECT_EQ(dynamic_cast<game::CurrencyReward&>(*item.Reward()).Count, 3);
  EXPECT_TRUE(item.Price()->IsCanBuy());
  // GetProduct answers from the ladder here, so its price is another object than the single
  // product's Free.
  EXPECT_NE(item.GetProduct()->Price(), item.Price());
}

TEST_F(ShopItemTest, AMultiplyItemSellsItsProductsInTurnUntilTheLimit) {
  // These products have a price but no reward, so only the coins and the saved count show a
  // purchase.
  const std::string products = R"("Products": [
      {"_price": {"class": "CurrencyPrice", "fields": {"Currency": "Currencies/Coins", "Count": 100}}},
      {"_price": {"class": "CurrencyPrice", "fields": {"Currency": "Currencies/Coins", "Count": 200}}}])";
  game::ShopItem& limited = Item(R"({"IsMultiply": true, )" + products + "}", "Pack");
  EXPECT_TRUE(limited.TryBuy());
  EXPECT_TRUE(limited.TryBuy());
  EXPECT_TRUE(limited.IsReachMultiplyLimit());
  EXPECT_FALSE(limited.CanBuy());
  EXPECT_FALSE(limited.TryBuy());
  // The products cost 100 and then 200, so 1000 becomes 700. The limit is reached when both have
  // been sold once.
  EXPECT_EQ(coins.Count(), 700);
  EXPECT_EQ(game::SaveSystem::Load("shop.Pack.m", -1), 2);

  game::ShopItem& endless = Item(R"({"IsMultiply": true, "IsInfinityBuy": true, )" + products + "}", "Endless");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(endless.TryBuy());
  // The third purchase starts the list again and pays the first product's 100.
  EXPECT_EQ(coins.Count(), 700 - 100 - 200 - 100);
}

TEST_F(ShopItemTest, AnInMemoryLadderFollowsTheSameStoreRule) {
  auto& upgrades = world.ActiveScene().CreateObject("Ladder").AddComponent<game::MonoUpgrades>();
  EXPECT_EQ(upgrades.CurrentUpgrade(), nullptr);
  // The component has no upgrades, so index 5 is stored as 0 and there is no current upgrade.
  upgrades.SetCurrentUpgradeIndex(5);
  EXPECT_EQ(upgrades.CurrentUpgradeIndex(), 0);
}

TEST_F(ShopItemTest, AnUpgradeSpawnsTheEffectBesideTheSpawnerWhileItIsEnabled) {
  game::ShopItem& item = Item(Ladder(4, false));
  Write("Prefabs/Sparkle", R"({"template": {"name": "Sparkle"}})");
  // The spawner names the item and the effect by path, so both assets are written first.
  engine::GameObject& holder = Spawn("Prefabs/Holder", R"({"name": "Holder", "position": [5, 0, 0], "children": [
      {"name": "Spawner", "position": [1, 2, 3], "components": [{"class": "UpgradedParticleSpawner",
        "fields": {"AttachedItem": "Shop/Cart", "CreatedByUpgraded": "Prefabs/Sparkle"}}]}]})");
  ASSERT_TRUE(item.TryBuy());
  ASSERT_EQ(holder.Children().size(), 2u);
  // The effect becomes a sibling of the spawner, at its world position: (5, 0, 0) + (1, 2, 3) =
  // (6, 2, 3).
  EXPECT_EQ(holder.Children()[1]->transform().Position(), glm::vec3(6, 2, 3));

  // The purchase below still succeeds; only the effect is left out while the spawner's object is
  // inactive.
  holder.Children()[0]->SetActive(false);
  ASSERT_TRUE(item.TryBuy());
  EXPECT_EQ(holder.Children().size(), 2u);
}

// Records each level it is told to apply, so a test can see the order and any repeats.
struct SpeedUpgrade final : game::UpgradeBehavior {
  std::string KeyPostfix() const override { return "Speed"; }
  void SetLevelInternal(int level) override { applied.push_back(level); }
  std::vector<int> applied;
};

TEST_F(ShopItemTest, AnUpgradeBehaviourKeepsItsLevelUnderItsPostfix) {
  auto& speed = world.ActiveScene().CreateObject("Speed").AddComponent<SpeedUpgrade>();
  speed.Upgrade();
  speed.Upgrade();
  speed.Init();
  EXPECT_EQ(speed.PrefsKey(), "upgrades.Speed");
  EXPECT_EQ(game::SaveSystem::Load("upgrades.Speed", 0), 2);
  // The two upgrades apply 1 and 2 as they happen; Init then applies the saved level 2 once more
  // without raising it.
  EXPECT_THAT(speed.applied, ElementsAre(1, 2, 2));
}

// The shop's purchase as the player hears it.
TEST(ShopHandler, APaidPurchasePlaysUpgradeSuccessfulAndARefusedOneIsSilent) {
  // This stage is not an EconomyStage, so the currency and the item are written and loaded by hand
  // below.
  gametest::SoundStage stage;
  stage.CopyShipped("Configs");
  stage.WriteClip("Upgrade_Successful", 0.5);
  stage.WriteSounds("Sounds/Test", R"({"Key": "Upgrade_Successful", "clips": ["sounds/Upgrade_Successful"]})");
  stage.StartSystem();
  game::SoundPlayer::SetSoundEnabled(true);
  stage.Write("Currencies/Coins", R"({"class": "Currency"})");
  stage.Write("Shop/Cart", R"({"class": "ShopItem", "fields": )" + Ladder(3, false) + "}");
  auto& item = dynamic_cast<game::ShopItem&>(engine::ResourceStore::Main().Load("Shop/Cart"));
  auto& coins = dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins"));

  // The first purchase costs entry 1's 20: 19 coins are refused without a sound, and exactly 20
  // are accepted and leave 0.
  coins.SetCount(19);
  EXPECT_FALSE(game::ShopHandler::TryBuy(item, stage.world()));
  EXPECT_TRUE(stage.FxClips().empty());

  coins.SetCount(20);
  EXPECT_TRUE(game::ShopHandler::TryBuy(item, stage.world()));
  EXPECT_THAT(stage.FxClips(), ElementsAre("Upgrade_Successful"));
  EXPECT_EQ(coins.Count(), 0);
}

}  // namespace
