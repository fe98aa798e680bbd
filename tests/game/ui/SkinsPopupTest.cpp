/*
 * Checks the skins popup from its page arithmetic to its pixels. Two plain tests cover the paging
 * functions; the rest open the popup on an offscreen stage, click through scripted mouse input and
 * compare objects, skin state, coins and colours in the last picture taken. Selected skin and
 * tracked level are static state shared by all tests, so the fixture resets them before and after
 * each one. What a popup should show on opening has to be set up before it is shown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"
#include "game/economy/skins/SkinOutfit.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/ui/PopupPixelStage.h"
#include "game/ui/skins/SkinElement.h"
#include "game/ui/skins/SkinsPopup.h"

namespace {

using game::SkinsManager;
using game::SkinsPopup;

struct PageCase {
  int skins;
  int perPage;
  int pages;
};

TEST(SkinsPages, PageCountRoundsUp) {
  // 13 skins at 4 a page need 4 pages, as the one left over gets a page to itself, while 12 fill
  // exactly 3. No skins at all give 0 pages, not one empty page.
  for (const PageCase c :
       {PageCase{12, 4, 3}, PageCase{13, 4, 4}, PageCase{8, 4, 2}, PageCase{1, 4, 1}, PageCase{0, 4, 0}}) {
    EXPECT_EQ(SkinsPopup::PageCount(c.skins, c.perPage), c.pages) << c.skins << " skins";
  }
}

TEST(SkinsPages, ASkinIsOnThePageOfItsIndexDividedByThePageSize) {
  EXPECT_EQ(SkinsPopup::PageOf(0, 4), 0);
  // Indices 3 and 4 are the two sides of a page border: 3 / 4 is 0 and 4 / 4 is 1 in whole
  // numbers.
  EXPECT_EQ(SkinsPopup::PageOf(3, 4), 0);
  EXPECT_EQ(SkinsPopup::PageOf(4, 4), 1);
  EXPECT_EQ(SkinsPopup::PageOf(11, 4), 2);
}

// The shipped skins popup on a phone's screen, played with a mouse through the pointer input.
// The screens go to the build's test folder (popups/SkinsPopup*.png) for a person to look at.
class SkinsPopupLook : public ::testing::Test {
 protected:
  // Sizes and positions checked in the tests are pixels of this screen, so changing it shifts
  // their limits too.
  static constexpr int kWidth = 720;
  static constexpr int kHeight = 1280;

  void SetUp() override {
    // Done ahead of the stage, so that nothing built with it sees skins or levels from an earlier
    // test.
    SkinsManager::ResetForTests();
    game::VariableTracker::ResetForTests();
    try {
      stage = std::make_unique<gametest::PopupPixelStage>(kWidth, kHeight);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    stage->world().Service<engine::Input>().SetSource(&input);
  }
  void TearDown() override {
    // TearDown runs even after SetUp has skipped, when there is no stage. Otherwise the input
    // source is withdrawn here, because members are destroyed in reverse order and `input` goes
    // before the stage that points to it.
    if (stage) stage->world().Service<engine::Input>().SetSource(nullptr);
    SkinsManager::ResetForTests();
    game::VariableTracker::ResetForTests();
  }

  // Sets `popup`, which Tile() and Named() dereference, so it comes before them unless a test sets
  // the pointer itself. It also takes a first picture.
  SkinsPopup& Open(const std::string& png = "SkinsPopup") {
    popup = &dynamic_cast<SkinsPopup&>(stage->Show("SkinsPopup"));
    Keep(png);
    return *popup;
  }
  // Share() measures this stored picture, not the live screen. After a click, Keep() must run
  // again before colours are compared.
  void Keep(const std::string& name) {
    image = stage->Snap(name);
  }
  // A mouse click in the middle of `object`, then a few frames.
  void Click(engine::GameObject& object) {
    const engine::Rect area = gametest::PopupPixelStage::RectOf(object);
    const glm::vec2 middle = (area.min + area.max) / 2.0f;
    // The press falls on the next frame and the release on the one after. Four frames play both
    // and leave two for the popup to react.
    const long long next = stage->world().time().FrameCount() + 1;
    input.Press(next, middle);
    input.Release(next + 1, middle);
    stage->Run(4);
  }
  // Counts through all pages, so with four to a page Tile(4) is the first one of page 1. The index
  // is not checked.
  engine::GameObject& Tile(int index) { return popup->Skins()[static_cast<std::size_t>(index)]->gameObject(); }
  engine::GameObject& Named(const std::string& name) { return *popup->gameObject().Find(name); }
  // The part of the object's area whose pixels match, from 0 to 1. Two pixels are left out along
  // each edge, hence 4 off both height and width: a 100 by 50 object is measured over 96 * 46 =
  // 4416 pixels. The inset given to Count must stay equal to this one. A zero area gives 0 instead
  // of a division by zero.
  double Share(engine::GameObject& object, const std::function<bool(engine::Color)>& match) const {
    const engine::Rect area = gametest::PopupPixelStage::RectOf(object);
    const double all = (area.max.y - area.min.y - 4) * (area.max.x - area.min.x - 4);
    return all > 0 ? stage->Count(image, area, match, 2) / all : 0.0;
  }
  // Each channel may be off by less than 0.06, about 15 steps of 255, which allows for blending
  // and rounding: a red of 0.24 accepts roughly 0.18 to 0.30. The lambda captures by value, as it
  // is used after this call has returned.
  static std::function<bool(engine::Color)> Near(float r, float g, float b) {
    return [=](engine::Color c) {
      return std::abs(c.r - r) < 0.06f && std::abs(c.g - g) < 0.06f && std::abs(c.b - b) < 0.06f;
    };
  }
  static game::Currency& Coins() {
    return dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins"));
  }

  std::unique_ptr<gametest::PopupPixelStage> stage;
  engine::ScriptedInputSource input;
  SkinsPopup* popup = nullptr;
  engine::Image image;
};

TEST_F(SkinsPopupLook, AFreshSaveShowsTheClassicSkinWornAndTheFirstPageOfFour) {
  Open();
  // Stops the test here if the number is wrong, since the tile checks below index up to 7
  // unchecked.
  ASSERT_EQ(popup->Skins().size(), 8u);
  EXPECT_EQ(popup->CurrentPage(), 0);
  EXPECT_EQ(Named("SkinName").GetComponent<engine::Text>()->GetText(), "Classic");
  EXPECT_EQ(Named("BuyButton").Find("Label")->GetComponent<engine::Text>()->GetText(), "SELECTED");
  // Classic's blue badge, large and on its tile; Pirate's tile dark and locked.
  EXPECT_GT(Share(*Named("Preview").Find("Tile"), Near(0.24f, 0.545f, 0.94f)), 0.4);
  EXPECT_GT(Share(*Tile(0).Find("Tile"), Near(0.24f, 0.545f, 0.94f)), 0.3);
  EXPECT_TRUE(Tile(0).Find("Worn")->ActiveSelf());
  EXPECT_FALSE(Tile(0).Find("Lock")->ActiveSelf());
  EXPECT_TRUE(Tile(1).Find("Lock")->ActiveSelf());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Tile(i).ActiveInHierarchy()) << "page 0 shows tile " << i;
  for (int i = 4; i < 8; ++i) EXPECT_FALSE(Tile(i).ActiveInHierarchy()) << "page 1 hides tile " << i;
}

// A phone is held at arm's length and tapped with a thumb.
TEST_F(SkinsPopupLook, ItsButtonsAreThumbSizedAndItsTextLarge) {
  Open();
  for (engine::Button* button : popup->gameObject().GetComponentsInChildren<engine::Button>()) {
    const engine::Rect area = gametest::PopupPixelStage::RectOf(button->gameObject());
    // Height and width have separate minimums, and the edges are checked because a button that is
    // large enough could still hang off the side.
    EXPECT_GE(area.max.y - area.min.y, 96.0f) << button->gameObject().Name();
    EXPECT_GE(area.max.x - area.min.x, 120.0f) << button->gameObject().Name();
    EXPECT_GE(area.min.x, 0.0f) << button->gameObject().Name() << " on screen";
    EXPECT_LE(area.max.x, kWidth) << button->gameObject().Name() << " on screen";
  }
  for (engine::Text* text : popup->gameObject().GetComponentsInChildren<engine::Text>(true)) {
    EXPECT_GE(text->FontSize(), 36.0f) << text->gameObject().Name() << ": " << text->GetText();
  }
}

TEST_F(SkinsPopupLook, AMouseChoosesASkinBuysItWithCoinsAndTurnsThePages) {
  // Buys King and nothing more: 350 - 300 = 50, which is less than the 150 asked for skin 1 later
  // on.
  Coins().SetCount(350);
  Open();
  // A click on a tile only shows the skin: it is highlighted and named with its price, and the
  // preview keeps its lock until it is bought.
  Click(Tile(2));
  EXPECT_EQ(popup->ShownSkinIndex(), 2);
  EXPECT_EQ(Named("SkinName").GetComponent<engine::Text>()->GetText(), "King");
  EXPECT_EQ(Named("BuyButton").Find("Count")->GetComponent<engine::Text>()->GetText(), "300");
  EXPECT_TRUE(Tile(2).Find("Highlight")->ActiveSelf());
  EXPECT_TRUE(Named("Preview").Find("Lock")->ActiveSelf());
  Keep("SkinsPopupKingChosen");

  // Unlike the skin shop's tiles, buying here also wears the skin, so the Worn mark moves from
  // tile 0 to tile 2 in the same click.
  Click(Named("BuyButton"));
  EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
  EXPECT_EQ(Coins().Count(), 50);
  EXPECT_EQ(Named("BuyButton").Find("Label")->GetComponent<engine::Text>()->GetText(), "SELECTED");
  EXPECT_TRUE(Tile(2).Find("Worn")->ActiveSelf());
  EXPECT_FALSE(Tile(0).Find("Worn")->ActiveSelf());
  Keep("SkinsPopupKingBought");
  EXPECT_GT(Share(*Named("Preview").Find("Tile"), Near(0.415f, 0.247f, 0.71f)), 0.4) << "King's purple badge, large";
  EXPECT_FALSE(Named("Preview").Find("Lock")->ActiveSelf());

  Click(Tile(1));
  Click(Named("BuyButton"));
  EXPECT_FALSE(SkinsManager::IsSkinOpen(1)) << "150 coins are more than the 50 left";
  EXPECT_EQ(Coins().Count(), 50);

  // Eight skins make two pages, so paging wraps at both ends: next goes from 1 to 0, and previous
  // from 0 back to 1.
  Click(Named("NextPage"));
  EXPECT_EQ(popup->CurrentPage(), 1);
  EXPECT_TRUE(Tile(4).ActiveInHierarchy());
  EXPECT_FALSE(Tile(0).ActiveInHierarchy());
  Keep("SkinsPopupPage2");
  Click(Named("NextPage"));
  EXPECT_EQ(popup->CurrentPage(), 0) << "round to the first page";
  Click(Named("PreviousPage"));
  EXPECT_EQ(popup->CurrentPage(), 1);
}

TEST_F(SkinsPopupLook, ItOpensOnThePageOfTheWornSkinAndOpensTheSkinsEarnedByLevels) {
  // Set before opening, because the popup opens the skins earned by levels. Reaching the required
  // level exactly is enough: 5 opens skin 3 but not skin 5, which needs 10. Worn skin 6 is on page
  // 6 / 4 = 1.
  game::VariableTracker::UpdateValue("Level Passed", 5);
  SkinsManager::OpenSkin(6);
  SkinsManager::SetSelectedSkinIndex(6);
  Open("SkinsPopupNinjaWorn");
  EXPECT_EQ(popup->CurrentPage(), 1);
  EXPECT_EQ(popup->ShownSkinIndex(), 6);
  EXPECT_TRUE(SkinsManager::IsSkinOpen(3)) << "Sailor comes with level 5";
  EXPECT_FALSE(SkinsManager::IsSkinOpen(5)) << "Frost waits for level 10";
}

TEST_F(SkinsPopupLook, TheStartPopupsSkinsButtonOpensItAndItsCloseButtonGoesBack) {
  game::Popup& start = stage->Show("StartGamePopup");
  engine::GameObject& button = *start.gameObject().Find("SkinsButton");
  const engine::Rect area = gametest::PopupPixelStage::RectOf(button);
  EXPECT_EQ(area.min.x, 30.0f);
  EXPECT_EQ(area.max.y, kHeight - 300.0f) << "the left slot below the level box";
  Click(button);
  stage->Run(30);
  ASSERT_EQ(stage->screen().CurrentPopupsP().size(), 2u);
  // The popup was opened by the button and not by Open(), so the pointer is set by hand for Keep()
  // and Named(). The cast gives null for another kind of popup, which the next line catches.
  popup = dynamic_cast<SkinsPopup*>(stage->screen().CurrentPopupsP().back().Get());
  ASSERT_NE(popup, nullptr);
  Keep("SkinsPopupOverTheStartPopup");
  Click(Named("CloseButton"));
  stage->Run(30);
  ASSERT_EQ(stage->screen().CurrentPopupsP().size(), 1u);
  EXPECT_EQ(stage->screen().CurrentPopupsP().back().Get(), &start);
}

// Every squad member wears the selected skin's outfit: the shipped characters carry the
// outfit holder, and the shipped skins dress them.
TEST_F(SkinsPopupLook, TheShippedGunnersWearTheSelectedSkin) {
  SkinsManager::OpenSkin(2);
  SkinsManager::SetSelectedSkinIndex(2);
  for (const char* path : {"Prefabs/Squad/Gunner0", "Prefabs/Squad/Gunner1", "Prefabs/Squad/Gunner2"}) {
    SCOPED_TRACE(path);
    const auto& prefab = dynamic_cast<const engine::Template&>(engine::ResourceStore::Main().Load(path));
    engine::GameObject& gunner = engine::Instantiate(prefab, stage->world().ActiveScene());
    // One frame lets the new gunner put on the outfit; the later changes of skin are given a frame
    // each as well.
    stage->Run(1);
    auto* outfit = gunner.GetComponentInChildren<game::SkinOutfit>();
    ASSERT_NE(outfit, nullptr);
    ASSERT_NE(outfit->Worn(), nullptr);
    EXPECT_EQ(outfit->Worn()->Name(), "KingOutfit");
    const auto* ring = outfit->Worn()->Find("Ring")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(ring->GetMaterial()->Path(), "materials/SkinGold");
    // Changes the skin while the gunner is already standing, so the outfit must follow the
    // selection and not just read it once. Skin 2 is selected again afterwards, as the next gunner
    // expects it from the start.
    SkinsManager::SetSelectedSkinIndex(0);
    stage->Run(1);
    EXPECT_EQ(outfit->Worn(), nullptr) << "the classic look wears nothing";
    SkinsManager::SetSelectedSkinIndex(2);
    engine::Destroy(gunner);
    stage->Run(1);
  }
}

}  // namespace
