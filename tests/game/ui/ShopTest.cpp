/*
 * Plays the upgrade shop inside the start popup: sets the purse, opens the popup, taps cards
 * through scripted pointer input and reads back labels, grey state, coins and saved levels.
 * Purchases must also outlive a simulated restart. Two further tests cover the coin counters of
 * several popups and a small price view built from its own template. The purse is a shared asset
 * that cards and counters follow, so tests set it before opening a popup and then watch the views
 * change.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyPrice.h"
#include "game/economy/Free.h"
#include "game/economy/VisualShopItem.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "game/ui/GamePopupStage.h"
#include "game/ui/counters/DigitalCounter.h"
#include "game/ui/economic/CurrencyPresentor.h"
#include "game/ui/economic/PricePresentor.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/shop/ShopItemUI.h"
#include "game/ui/shop/ShopPanel.h"

namespace {

// In the order in which the cards appear in the panel; its length is the number of cards checked
// for grey.
const std::vector<std::string> kItems = {"Shop/SquadSize", "Shop/SquadDamage", "Shop/SquadHealth", "Shop/CartHealth"};

// The shipped start popup with its shop, tapped through the pointer as a player taps it.
struct Shop : testing::Test, gametest::GamePopupStage {
  // The input service keeps a pointer to a member of this fixture. That member is destroyed before
  // the base class that holds the world, so the destructor takes the pointer back first.
  Shop() { world.Service<engine::Input>().SetSource(&input); }
  ~Shop() override { world.Service<engine::Input>().SetSource(nullptr); }

  // Looked up anew at each call, so it still works after Restart() has reset the store. An asset
  // of another type makes the cast throw std::bad_cast and fails the test.
  game::Currency& Coins() { return dynamic_cast<game::Currency&>(Store().Load("Currencies/Coins")); }
  game::VisualShopItem& Item(const std::string& path) { return dynamic_cast<game::VisualShopItem&>(Store().Load(path)); }

  // Half a second lets the popup finish opening, so that taps land on settled cards. The purse is
  // set before this call in the tests that compare prices.
  void OpenStart() {
    Open("StartGamePopup");
    StepSeconds(0.5);
    TakeSounds("");
  }
  // Reads from the popup opened last, which must contain the shop panel. An index past the last
  // card throws from at().
  engine::GameObject& Card(std::size_t index) {
    return latest->gameObject().GetComponentInChildren<game::ShopPanel>()->Items().at(index)->gameObject();
  }
  std::string TextOf(std::size_t card, const std::string& child) {
    return Card(card).Find(child)->GetComponentInChildren<engine::Text>()->GetText();
  }
  // Just under 1 to allow for rounding; a card that is merely part of the way to grey counts as
  // not greyed.
  bool Greyed(std::size_t card) { return Card(card).GetComponent<engine::UiImage>()->Desaturation() > 0.99f; }
  // Press and release are both scheduled for the next frame, which the single Step() then plays.
  // The tap goes through the screen position, so anything lying over the centre of the object
  // would receive it instead.
  void Tap(engine::GameObject& object) {
    const engine::Rect area = object.GetComponent<engine::RectTransform>()->ScreenRect();
    const glm::vec2 centre = (area.min + area.max) * 0.5f;
    input.Press(world.time().FrameCount() + 1, centre);
    input.Release(world.time().FrameCount() + 1, centre);
    Step();
  }
  // The next start of the program: the save reopened, every asset read again.
  void Restart() {
    // The order follows a real start: the save file is reopened, the count cached from the old run
    // is dropped, and then the assets are reset so that they load against the reopened save.
    // Without the second step the old count could hide a value that was never saved.
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    Store().Reset(assets.Path());
  }

  engine::ScriptedInputSource input;
};

TEST_F(Shop, TheStartPopupShowsTheFourUpgradesWithTheirLevelAndNextPrice) {
  // Chosen between the two first prices: 35 covers 30 but not 40, so exactly one card is grey.
  Coins().SetCount(35);
  OpenStart();
  const std::vector<std::string> names = {"Squad size", "Squad damage", "Squad health", "Cart health"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(TextOf(i, "Name"), names[i]);
    EXPECT_EQ(TextOf(i, "Level"), "LEVEL 1");
    EXPECT_EQ(TextOf(i, "Price"), i == 0 ? "40" : "30");
    EXPECT_EQ(Greyed(i), i == 0) << "35 coins buy every first step but the squad's";
  }
}

TEST_F(Shop, ATapOnAnAffordableCardPaysRaisesItsLevelSoundsAndSurvivesARestart) {
  // Pays for exactly two steps. 70 - 40 leaves 30, which greys card 0 at its new price of 80 but
  // still buys card 1 for 30, as having the exact price is enough. That leaves 0 and greys all
  // four cards.
  Coins().SetCount(70);
  OpenStart();
  Tap(Card(0));
  EXPECT_EQ(Coins().Count(), 30);
  EXPECT_EQ(TextOf(0, "Level"), "LEVEL 2");
  EXPECT_EQ(TextOf(0, "Price"), "80");
  EXPECT_EQ(TakeSounds("Upgrade_Successful"), 1);
  EXPECT_TRUE(events.empty()) << "the tap bought; it did not start the level";
  EXPECT_EQ(OpenPopups(), 1u);
  EXPECT_TRUE(Greyed(0)) << "80 is out of reach now";
  EXPECT_FALSE(Greyed(1));

  Tap(Card(1));
  EXPECT_EQ(Coins().Count(), 0);
  for (std::size_t i = 0; i < kItems.size(); ++i) EXPECT_TRUE(Greyed(i)) << "every card follows the purse, card " << i;

  Restart();
  EXPECT_EQ(Coins().Count(), 0);
  // The index counts from 0 while the label counts from 1, so index 1 is what the card showed as
  // LEVEL 2.
  EXPECT_EQ(Item("Shop/SquadSize").CurrentUpgradeIndex(), 1);
  EXPECT_EQ(Item("Shop/SquadDamage").CurrentUpgradeIndex(), 1);
  EXPECT_EQ(Item("Shop/SquadHealth").CurrentUpgradeIndex(), 0);
  // Reads the saved number directly, past the item. The default of -1 tells a missing key from a
  // saved 0.
  EXPECT_EQ(game::SaveSystem::Load<int>("shop.SquadSize.Upgrades", -1), 1);
}

TEST_F(Shop, AGreyedCardRefusesATapAndPaysNothing) {
  // One coin short of the first price of 40, the closest refusal possible.
  Coins().SetCount(39);
  OpenStart();
  ASSERT_TRUE(Greyed(0));
  Tap(Card(0));
  EXPECT_EQ(Coins().Count(), 39);
  EXPECT_EQ(Item("Shop/SquadSize").CurrentUpgradeIndex(), 0);
  EXPECT_EQ(TextOf(0, "Level"), "LEVEL 1");
  EXPECT_EQ(TakeSounds("Upgrade_Successful"), 0);
  EXPECT_TRUE(events.empty()) << "a refused card does not start the level either";
}

TEST_F(Shop, ATopLevelItemShowsMaxAndNoPriceAndOneBelowShowsTheLastRung) {
  game::VisualShopItem& item = Item("Shop/SquadSize");
  // The last valid index. Starting one below it leaves a single step to buy, for 800: 5000 - 800 =
  // 4200, after which the price gives way to the Max label and a further tap changes nothing.
  const int top = static_cast<int>(item.Upgrades().size()) - 1;
  item.SetCurrentUpgradeIndex(top - 1);
  Coins().SetCount(5000);
  OpenStart();
  const auto shown = [&](const char* child) {
    return Card(0).Find(child)->GetComponent<engine::CanvasGroup>()->Alpha();
  };
  EXPECT_EQ(TextOf(0, "Price"), "800");
  EXPECT_EQ(shown("Price"), 1.0f);
  EXPECT_EQ(shown("Max"), 0.0f);
  Tap(Card(0));
  EXPECT_EQ(Coins().Count(), 4200);
  EXPECT_EQ(shown("Price"), 0.0f);
  EXPECT_EQ(shown("Max"), 1.0f);
  Tap(Card(0));
  EXPECT_EQ(Coins().Count(), 4200) << "nothing left to buy";
}

// Every popup's coin count shows the purse at once, then counts towards each change.
TEST_F(Shop, EveryPopupsCoinCountFollowsTheCoins) {
  for (const char* name : {"StartGamePopup", "WinPopup", "LosePopup", "PausePopup", "SettingsPopup", "BonusLevelPopup"}) {
    SCOPED_TRACE(name);
    // Set again in each round, because the round before left the purse at 123.
    Coins().SetCount(120);
    game::Popup& popup = Open(name);
    Step();
    game::DigitalCounter* counter = popup.gameObject().GetComponentInChildren<game::DigitalCounter>(true);
    ASSERT_NE(counter, nullptr);
    engine::Text& count = *counter->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(count.GetText(), "120");
    Coins().Add(3);
    Step(5);
    EXPECT_EQ(count.GetText(), "123");
    // Closed before the next round so that popups do not pile up. The popup, counter and text
    // references belong to this round and are not used past this point.
    screen->CloseCurrentFast();
    Step();
  }
}

// The price group and the currency text, on views of their own.
TEST_F(Shop, PricesGoToTheVisualizersThatTakeThemAndTheCurrencyTextFollows) {
  // The template gives the visualizers no CanvasGroup, yet the alpha check below reads one from
  // each, so it has to be there once the group is spawned. No text format is set here either, and
  // the price then reads "x7".
  Write("Test/Price", R"({"template": {"name": "Price", "components": [
      {"class": "RectTransform"},
      {"class": "PricePresentor", "fields": {"_prices": ["coins", "free"]}}],
    "children": [
      {"name": "Coins", "components": [{"class": "RectTransform"}, {"class": "Text", "id": "text"},
        {"class": "CurrencyPriceVisualizer", "id": "coins", "fields": {"_text": "text"}}]},
      {"name": "Free", "components": [{"class": "RectTransform"}, {"class": "FreePriceVisualizer", "id": "free"}]},
      {"name": "Purse", "components": [{"class": "RectTransform"}, {"class": "Text", "id": "purse"},
        {"class": "CurrencyPresentor", "fields": {"Currency": "Currencies/Coins", "Text": "purse"}}]}]}})");
  Coins().SetCount(10);
  engine::GameObject& group = Spawn("Test/Price");
  Step();
  auto& presentor = *group.GetComponent<game::PricePresentor>();
  const auto alpha = [&](const char* child) { return group.Find(child)->GetComponent<engine::CanvasGroup>()->Alpha(); };
  engine::Text& text = *group.Find("Coins")->GetComponent<engine::Text>();

  struct Case {
    const char* what;
    game::IPrice* price;
    float coins, free;
    std::string text;
    engine::Color colour;
  };
  game::CurrencyPrice affordable(&Coins(), 7), dear(&Coins(), 11);
  game::Free free;
  // The cases run in this order on one view, and later ones expect what earlier ones left. A free
  // price or none at all hides the coin text without rewriting it, so it still says "x11" in red
  // from the dear case. With 10 coins, 7 is affordable and white while 11 is dear and red. A null
  // price shows the same view as a free one.
  for (const Case& c : {Case{"affordable", &affordable, 1, 0, "x7", {1, 1, 1, 1}}, Case{"dear", &dear, 1, 0, "x11", {1, 0, 0, 1}},
                        Case{"free", &free, 0, 1, "x11", {1, 0, 0, 1}}, Case{"none", nullptr, 0, 1, "x11", {1, 0, 0, 1}}}) {
    SCOPED_TRACE(c.what);
    presentor.UpdateView(c.price);
    EXPECT_EQ(alpha("Coins"), c.coins);
    EXPECT_EQ(alpha("Free"), c.free);
    EXPECT_EQ(text.GetText(), c.text);
    EXPECT_EQ(text.GetColor(), c.colour);
  }

  engine::Text& purse = *group.Find("Purse")->GetComponent<engine::Text>();
  EXPECT_EQ(purse.GetText(), "10");
  // No frame is run between the change and the check: the text has to follow within the call. It
  // goes 10 - 4 = 6, misses the next coin while disabled, and catches up to 7 on being enabled,
  // again without a step.
  Coins().Add(-4);
  EXPECT_EQ(purse.GetText(), "6");
  group.Find("Purse")->SetActive(false);
  Coins().Add(1);
  EXPECT_EQ(purse.GetText(), "6") << "unsubscribed while disabled";
  group.Find("Purse")->SetActive(true);
  EXPECT_EQ(purse.GetText(), "7");
}

}  // namespace
