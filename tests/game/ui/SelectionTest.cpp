/*
 * Spawns small object trees from JSON templates and checks that choosing one item of a group gives
 * up the one chosen before. The first fixture builds a plain group whose items switch a marker
 * object on and off; the second builds on it with shop items and tiles, where a tap either wears a
 * skin or buys it. Shop items have to be written to the stage before the tiles that name them are
 * spawned, and the worn skin or the purse is set before that too. The tests then call Select
 * directly and read the outcome from marker flags, group alphas, the skin index and the coin
 * count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"
#include "game/economy/ShopItem.h"
#include "game/economy/SkinsStage.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/ui/main/SelectionContext.h"
#include "game/ui/main/SelectionItem.h"
#include "game/ui/shop/SelectableShopItemUI.h"
#include "game/ui/shop/ShopSelectionContext.h"
#include "game/ui/shop/UnlockableShopItemUI.h"

namespace {

using game::SkinsManager;
using testing::Contains;
using testing::HasSubstr;

class Selection : public testing::Test {
 protected:
  // Drops whatever was logged up to here, including by the stage's own construction, so a message
  // found later comes from the test itself.
  void SetUp() override { engine::log::TakeCaptured(); }

  // Two items under one context, each lighting its own marker while it is the chosen one.
  engine::GameObject& Choice() {
    // The name goes into the object, the component id and the marker id: "A" gives object A, item
    // AItem and marker AMark. Both items live in one template and their events find the target by
    // id, so the ids must differ or A's events could switch B's marker. The marker starts
    // inactive, so seeing it active proves that the Selected event ran.
    const auto item = [](const std::string& name) {
      return R"({"name": ")" + name + R"(", "components": [{"class": "SelectionItem", "id": ")" + name +
             R"(Item", "fields": {
          "Selected": [{"target": ")" +
             name + R"(Mark", "method": "SetActive", "argument": true}],
          "Deselected": [{"target": ")" +
             name + R"(Mark", "method": "SetActive", "argument": false}]}}],
        "children": [{"name": "Mark", "id": ")" +
             name + R"(Mark", "active": false}]})";
    };
    // The items have no field that names the context; it sits on their parent. Moving it off the
    // parent would leave them in the state that the lone item below is tested for.
    return stage.Spawn(
        "UI/Choice", R"({"name": "Choice", "components": [{"class": "SelectionContext"}], "children": [)" + item("A") +
                         "," + item("B") + "]}");
  }
  // Find and GetComponent are dereferenced unchecked, so the name has to be one that Choice()
  // created, "A" or "B".
  static game::SelectionItem& Item(engine::GameObject& root, const char* name) {
    return *root.Find(name)->GetComponent<game::SelectionItem>();
  }
  static bool Marked(engine::GameObject& root, const char* name) { return root.Find(name)->Find("Mark")->ActiveSelf(); }

  gametest::SkinsStage stage;
};

TEST_F(Selection, ChoosingAnItemDeselectsTheOneBefore) {
  engine::GameObject& root = Choice();
  auto& context = *root.GetComponent<game::SelectionContext>();
  Item(root, "A").Select();
  EXPECT_TRUE(Marked(root, "A"));
  // Two events are expected from this one call: A's Deselected switches its marker off and B's
  // Selected switches its own on.
  Item(root, "B").Select();
  EXPECT_FALSE(Marked(root, "A"));
  EXPECT_TRUE(Marked(root, "B"));
  EXPECT_EQ(context.PreviewSelected(), &Item(root, "B"));
  // A is no longer the chosen item, so this call must change nothing; the next Deselect names the
  // chosen one and leaves the context with none, which reads as null.
  context.Deselect(Item(root, "A"));
  EXPECT_TRUE(Marked(root, "B")) << "only the chosen one is deselected";
  context.Deselect(Item(root, "B"));
  EXPECT_FALSE(Marked(root, "B"));
  EXPECT_EQ(context.PreviewSelected(), nullptr);
}

TEST_F(Selection, AnItemWithoutAContextSaysSoAndIgnoresSelect) {
  engine::GameObject& lone =
      stage.Spawn("UI/Lone", R"({"name": "Lone", "components": [{"class": "SelectionItem", "fields": {
      "Selected": [{"target": "mark", "method": "SetActive", "argument": true}]}}], "children": [{"name": "Mark", "id": "mark", "active": false}]})");
  // The complaint is expected from Spawn alone, before Select is called. The text is matched
  // letter for letter, so it has to change together with the logged message.
  EXPECT_THAT(engine::log::TakeCaptured(), Contains(HasSubstr("у выбераемого айтема нету контекста")));
  // The Selected event is fully wired to the marker, so a Select that went through would light it.
  // The marker staying inactive therefore shows that the call was ignored.
  lone.GetComponent<game::SelectionItem>()->Select();
  EXPECT_FALSE(lone.Find("Mark")->ActiveSelf());
}

// Skin shop items on selectable tiles: a locked skin item is chosen (and worn), an unlocked
// one bought; the tile of the worn skin starts chosen.
class ShopSelection : public Selection {
 protected:
  // Writes one item that uses the same skin twice: as the reward of a 25 coin purchase and as the
  // skin to wear when the item is selected. WriteItem(1, true) gives Shop/Skin1 pointing at
  // Skins/Skin1, unlocked from the start. The flag decides which of the two a tap leads to.
  void WriteItem(int skin, bool unlocked) {
    stage.Write("Shop/Skin" + std::to_string(skin), R"({"class": "ShopItem", "fields": {
        "IsUnlockable": true, "_isUnlockFromStart": )" + std::string(unlocked ? "true" : "false") +
                                                        R"(,
        "Product": {"_reward": {"class": "UnlockSkin", "fields": {"SkinData": "Skins/Skin)" +
                                                        std::to_string(skin) + R"("}},
                    "_price": {"class": "CurrencyPrice", "fields": {"Currency": "Currencies/Coins", "Count": 25}}},
        "Selected": {"class": "SkinSelect", "fields": {"Skin": "Skins/Skin)" +
                                                        std::to_string(skin) + R"("}}}})");
  }
  // Needs both items written first, since the tiles name Shop/Skin1 and Shop/Skin2. The context
  // lists the tiles and each tile names the context, so the ids "context", "tile1" and "tile2"
  // must agree on both sides. Marks and prices carry a CanvasGroup because tiles show and hide
  // them by alpha, not by the active flag. The text format "{0}" prints the bare number, so the
  // price reads "25".
  engine::GameObject& Shop() {
    const auto tile = [](int skin) {
      const std::string n = std::to_string(skin);
      return R"({"name": "Tile)" + n + R"(", "components": [{"class": "SelectableShopItemUI", "id": "tile)" + n +
             R"(", "fields": {
          "Item": "Shop/Skin)" +
             n + R"(", "SelectContext": "context", "PriceVisualizer": "price)" + n + R"(", "Selection": "mark)" + n +
             R"("}},
          {"class": "UnlockableShopItemUI", "fields": {"AttachedItem": "Shop/Skin)" +
             n + R"("}}],
        "children": [
          {"name": "Mark", "components": [{"class": "CanvasGroup"}, {"class": "UiElement", "id": "mark)" +
             n + R"("}]},
          {"name": "Price", "components": [{"class": "CanvasGroup"}, {"class": "PriceUI", "id": "price)" +
             n + R"(", "fields": {"_prices": ["coins)" + n + R"("]}}],
           "children": [{"name": "Coins", "components": [{"class": "CanvasGroup"}, {"class": "Text", "id": "text)" +
             n + R"("},
               {"class": "CurrencyPriceVisualizer", "id": "coins)" +
             n + R"(", "fields": {"_text": "text)" + n + R"(", "_textFormat": "{0}"}}]}]}]})";
    };
    return stage.Spawn("UI/SkinShop",
                       R"({"name": "Shop", "components": [{"class": "ShopSelectionContext", "id": "context",
        "fields": {"Context": ["tile1", "tile2"]}}], "children": [)" +
                           tile(1) + "," + tile(2) + "]}");
  }
  static float Alpha(engine::GameObject& shop, const std::string& path) {
    return shop.Find(path)->GetComponent<engine::CanvasGroup>()->Alpha();
  }
  static game::SelectableShopItemUI& Tile(engine::GameObject& shop, int skin) {
    return *shop.Find("Tile" + std::to_string(skin))->GetComponent<game::SelectableShopItemUI>();
  }
};

TEST_F(ShopSelection, TheWornSkinsTileStartsChosenAndALockedTileIsChosenWhenTapped) {
  WriteItem(1, false);
  WriteItem(2, false);
  // The skin is opened and selected before the tiles exist, because the test is about the state
  // they start in: tile 2 lit with no tap at all.
  SkinsManager::OpenSkin(2);
  SkinsManager::SetSelectedSkinIndex(2);
  engine::GameObject& shop = Shop();
  stage.Step();
  EXPECT_EQ(Alpha(shop, "Tile2/Mark"), 1.0f);
  EXPECT_EQ(Alpha(shop, "Tile1/Mark"), 0.0f);
  EXPECT_EQ(Alpha(shop, "Tile1/Price"), 0.0f) << "a locked item shows no price";

  // Item 1 was written locked, so the tap wears its skin instead of charging for it: the index
  // goes from 2 to 1 and the lit mark moves from tile 2 to tile 1.
  Tile(shop, 1).Select();
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 1);
  EXPECT_EQ(Alpha(shop, "Tile1/Mark"), 1.0f);
  EXPECT_EQ(Alpha(shop, "Tile2/Mark"), 0.0f);
  EXPECT_EQ(shop.GetComponent<game::ShopSelectionContext>()->PreviewSelected(), &Tile(shop, 1));
}

TEST_F(ShopSelection, AnUnlockedTileShowsItsPriceAndBuysItsSkin) {
  WriteItem(1, true);
  WriteItem(2, false);
  auto& coins = stage.Load<game::Currency>("Currencies/Coins");
  // Enough for one purchase and not for two: 30 - 25 leaves 5, and the second tap must leave those
  // 5 alone.
  coins.SetCount(30);
  engine::GameObject& shop = Shop();
  stage.Step();
  EXPECT_EQ(Alpha(shop, "Tile1/Price"), 1.0f);
  EXPECT_EQ(shop.Find("Tile1/Price/Coins")->GetComponent<engine::Text>()->GetText(), "25");
  EXPECT_NE(shop.Find("Tile1")->GetComponent<game::UnlockableShopItemUI>()->Product(), nullptr);

  Tile(shop, 1).Select();
  EXPECT_TRUE(SkinsManager::IsSkinOpen(1));
  EXPECT_EQ(coins.Count(), 5);
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 0) << "buying is not wearing";
  Tile(shop, 1).Select();
  EXPECT_EQ(coins.Count(), 5) << "5 coins do not pay 25";
}

}  // namespace
