/*
 * Checks which character skins are open, which one is selected and how both are kept in the
 * "Skins" record, on a stage of six slots. Most tests call the static SkinsManager and then read
 * back its answers or the raw text in SaveSystem. A test that edits the catalogue or a skin file
 * does so first and calls stage.Restart() before reading, and the save outlives that restart. The
 * outfit tests also spawn a character and step the stage, so that a change of selection shows in
 * the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/EventDisposal.h"
#include "game/economy/Currency.h"
#include "game/economy/ShopItem.h"
#include "game/economy/SkinsStage.h"
#include "game/economy/skins/SkinOutfit.h"
#include "game/economy/skins/SkinSelect.h"
#include "game/economy/skins/SkinVariant.h"
#include "game/economy/skins/SkinsConfig.h"
#include "game/economy/skins/SkinsContentCheck.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/economy/skins/UnlockSkin.h"
#include "game/levels/visuals/VisualData.h"
#include "game/levels/visuals/VisualManager.h"
#include "game/persistence/SaveSystem.h"

namespace {

using game::SkinsManager;
using testing::ElementsAre;
using testing::HasSubstr;

class Skins : public testing::Test {
 protected:
  // The stage member is built before SetUp runs, so lines logged while building it are thrown away
  // too, and a test's log checks see only its own lines.
  void SetUp() override { engine::log::TakeCaptured(); }
  // Six slots, numbered 0 to 5, with slot 2 as the start slot. The indexes expected throughout the
  // tests rest on these two numbers.
  gametest::SkinsStage stage{6, 2};
};

TEST_F(Skins, AFreshSaveHasTheStartSlotOpenAndSelectedAndSavedAtTheFirstRead) {
  // Has to come before any SkinsManager call, because the reads that follow are what write the
  // record.
  EXPECT_FALSE(game::SaveSystem::HasKey("Skins"));
  EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
  EXPECT_FALSE(SkinsManager::IsSkinOpen(0));
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
  EXPECT_EQ(SkinsManager::SelectedSkin(), &stage.Skin(2));
  EXPECT_TRUE(game::SaveSystem::HasKey("Skins"));
  // Parsed before comparing, so key order and spacing in the saved text do not matter.
  EXPECT_EQ(nlohmann::json::parse(game::SaveSystem::LoadRaw("Skins")),
            nlohmann::json::parse(R"({"OpenedIndexes": [2], "NextItemProgress": 0.0, "SelectedIndex": 2})"));
}

TEST_F(Skins, OpeningAnOpenSlotChangesNothing) {
  SkinsManager::OpenSkin(5);
  const std::string saved = game::SaveSystem::LoadRaw("Skins");
  SkinsManager::OpenSkin(5);
  // The start slot comes first and opened slots follow it in the order they were opened. The
  // repeated call adds no second 5.
  EXPECT_THAT(*SkinsManager::Data().OpenedIndexes, ElementsAre(2, 5));
  EXPECT_EQ(game::SaveSystem::LoadRaw("Skins"), saved);
}

TEST_F(Skins, AllOpenedCountsTheOpenSlots) {
  SkinsManager::OpenSkin(4);
  // The argument is a number of slots, not an index: slots 2 and 4 make two, and slot 0 brings it
  // to three while slot 3 itself stays closed.
  EXPECT_FALSE(SkinsManager::IsAllSkinOpened(3));
  SkinsManager::OpenSkin(0);
  EXPECT_TRUE(SkinsManager::IsAllSkinOpened(3));
}

TEST_F(Skins, TheSelectionAndTheOpenSlotsSurviveARestart) {
  SkinsManager::OpenSkin(3);
  SkinsManager::SetSelectedSkinIndex(3);
  SkinsManager::SetNextSkinProgress(0.5f);
  // The test makes no save call of its own before this; the selection, the open slots and the
  // progress must all come back from the record.
  stage.Restart();
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 3);
  EXPECT_TRUE(SkinsManager::IsSkinOpen(3));
  EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
  EXPECT_FLOAT_EQ(SkinsManager::NextSkinProgress(), 0.5f);
}

TEST_F(Skins, SelectingAnnouncesTheSkinAndRefusesASlotOutsideTheCatalogue) {
  std::vector<game::SkinData*> heard;
  // Declared after the vector, so it is destroyed first, while the list the handler writes to
  // still exists.
  game::EventDisposal disposal;
  AddTo(SkinsManager::SelectedSkinChange.Add(
            game::Handler<game::SkinData*>([&](game::SkinData* skin) { heard.push_back(skin); })),
        disposal);
  // Slot 4 has not been opened: selecting does not require an open slot.
  SkinsManager::SetSelectedSkinIndex(4);
  // The last slot is 5, so 6 is the first index out of range. The refusal must come before
  // anything is stored or announced: the list still holds one skin and the selection stays at 4.
  EXPECT_THROW(SkinsManager::SetSelectedSkinIndex(6), std::out_of_range);
  EXPECT_THAT(heard, ElementsAre(&stage.Skin(4)));
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 4);
}

TEST_F(Skins, ADamagedRecordReadsAsAFreshSave) {
  game::SaveSystem::Save<std::string>("Skins", "{not json");
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 2);
  EXPECT_TRUE(SkinsManager::IsSkinOpen(2));
}

TEST_F(Skins, ARecordWithoutOpenedSlotsHasNoneOpen) {
  // A null list is not treated like a missing record. The start slot is not filled in, and being
  // selected does not make slot 1 open; the first OpenSkin then starts a list holding just that
  // slot.
  game::SaveSystem::Save<std::string>("Skins", R"({"OpenedIndexes": null, "NextItemProgress": 0, "SelectedIndex": 1})");
  EXPECT_FALSE(SkinsManager::IsSkinOpen(1));
  EXPECT_FALSE(SkinsManager::IsAllSkinOpened(1));
  SkinsManager::OpenSkin(1);
  EXPECT_THAT(*SkinsManager::Data().OpenedIndexes, ElementsAre(1));
}

TEST_F(Skins, LookupsBySlotAndBySkin) {
  const game::SkinsConfig& config = SkinsManager::Config();
  EXPECT_EQ(config.GetSkinIndex(stage.Skin(3)), 3);
  // One past the last slot gives null here, whereas selecting the same index throws.
  EXPECT_EQ(config.GetSkin(6), nullptr);
  EXPECT_EQ(config.GetAllSkins().size(), 6u);
  EXPECT_EQ(config.GetAllSkins()[5], &stage.Skin(5));
  // Stray exists as an asset but is in no catalogue slot, so the reverse lookup has nothing to
  // return and fails with the skin's short name.
  stage.Write("Skins/Stray", R"({"class": "SkinData"})");
  EXPECT_EQ(gametest::FailureOf([&] { config.GetSkinIndex(stage.Load<game::SkinData>("Skins/Stray")); }),
            "Skin not found: Stray");
}

// Visual variants come and go with the game's updates; a variant the catalogue has not
// caught up with must still dress the squad.
TEST_F(Skins, AVariantWithoutSkinsUsesEachSlotsFirstSkinAndSaysSoOnce) {
  auto& other = stage.Load<game::VisualData>("Visuals/Other");
  EXPECT_EQ(SkinsManager::Config().GetSkin(1, &other), &stage.Skin(1));
  EXPECT_EQ(SkinsManager::Config().GetSkin(1, &other), &stage.Skin(1));
  const std::vector<std::string> logged = engine::log::TakeCaptured();
  // Counts matching lines instead of comparing the whole log, so unrelated messages do not matter.
  // Two lookups must give one line.
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                          [](const std::string& line) {
                            return line.find("Visual not found: Visuals/Other") != std::string::npos;
                          }),
            1);
}

TEST_F(Skins, ProgressOpensTheSlotsWhoseConditionsHold) {
  // Entry 4 of this list holds the conditions for slot 4. The edit touches the stage's own copy,
  // so it has to be written out, and the restart follows before anything reads it.
  stage.catalogue["fields"]["UnlockedSkinsByGameProgress"][4]["UnlockConditions"] = nlohmann::json::parse(
      R"([{"class": "CheckTrackingVariable", "fields": {"Variable": {"Key": "Level Passed"}, "Target": 5}}])");
  stage.WriteCatalogue();
  stage.Restart();
  game::VariableTracker::UpdateValue("Level Passed", 4);
  // The call returns just the slots it opened itself: none at level 4, slot 4 once the reading
  // reaches 5, and none again afterwards because that slot is already open.
  EXPECT_TRUE(SkinsManager::OpenEarnedSkins().empty());
  game::VariableTracker::UpdateValue("Level Passed", 5);
  EXPECT_THAT(SkinsManager::OpenEarnedSkins(), ElementsAre(4));
  EXPECT_TRUE(SkinsManager::IsSkinOpen(4));
  EXPECT_TRUE(SkinsManager::OpenEarnedSkins().empty());
}

TEST_F(Skins, TheUnlockRewardOpensItsSkinAndTheSelectorWearsIt) {
  stage.Write("Shop/Skin3", R"({"class": "ShopItem", "fields": {
      "Product": {"_reward": {"class": "UnlockSkin", "fields": {"SkinData": "Skins/Skin3"}},
                  "_price": {"class": "CurrencyPrice", "fields": {"Currency": "Currencies/Coins", "Count": 40}}},
      "Selected": {"class": "SkinSelect", "fields": {"Skin": "Skins/Skin3"}}}})");
  auto& item = stage.Load<game::ShopItem>("Shop/Skin3");
  // The price cannot be met yet, and a failed purchase must not hand out the reward. With 50 coins
  // the price of 40 is taken and 10 remain.
  EXPECT_FALSE(item.TryBuy());
  EXPECT_FALSE(SkinsManager::IsSkinOpen(3));
  stage.Load<game::Currency>("Currencies/Coins").SetCount(50);
  EXPECT_TRUE(item.TryBuy());
  EXPECT_TRUE(SkinsManager::IsSkinOpen(3));
  EXPECT_EQ(stage.Load<game::Currency>("Currencies/Coins").Count(), 10);
  ASSERT_NE(item.Selected(), nullptr);
  // Buying opens the slot without changing the selection; wearing the skin takes a separate
  // Select().
  EXPECT_FALSE(item.Selected()->IsSelected());
  item.Selected()->Select();
  EXPECT_TRUE(item.Selected()->IsSelected());
  EXPECT_EQ(SkinsManager::SelectedSkinIndex(), 3);
}

// A character in a skin-following outfit.
class SkinOutfits : public Skins {
 protected:
  // The hat is tied to Skin1, so it is active only while slot 1 is selected. The outfit is
  // attached under the Visual child.
  engine::GameObject& Character() {
    return stage.Spawn("Prefabs/Character", R"({"name": "Character", "children": [
        {"name": "Visual", "components": [{"class": "SkinOutfit"}]},
        {"name": "PirateHat", "components": [{"class": "SkinVariant", "fields": {"_attachedSkin": "Skins/Skin1"}}]}]})");
  }
  // Null means no outfit is worn. Nothing is checked on the way, so the character must have a
  // Visual child with a SkinOutfit.
  static engine::GameObject* Worn(engine::GameObject& character) {
    return character.Find("Visual")->GetComponent<game::SkinOutfit>()->Worn();
  }
};

TEST_F(SkinOutfits, TheCharacterWearsTheSelectedSkinsOutfitAndChangesWithTheSelection) {
  engine::GameObject& character = Character();
  stage.Step();
  ASSERT_NE(Worn(character), nullptr);
  EXPECT_EQ(Worn(character)->Name(), "Outfit2");
  EXPECT_FALSE(character.Find("PirateHat")->ActiveSelf());

  SkinsManager::SetSelectedSkinIndex(1);
  stage.Step();
  ASSERT_NE(Worn(character), nullptr);
  EXPECT_EQ(Worn(character)->Name(), "Outfit1");
  EXPECT_EQ(Worn(character)->transform().Parent(), &character.Find("Visual")->transform());
  EXPECT_TRUE(character.Find("PirateHat")->ActiveSelf());
  EXPECT_EQ(character.Find("Visual")->Children().size(), 1u) << "the last outfit is gone";
}

TEST_F(SkinOutfits, ASkinWhoseOutfitIsMissingIsWornWithoutItAndTheReasonLogged) {
  stage.WriteSkin("Skin1", "Outfits/Gone");
  stage.Restart();
  engine::GameObject& character = Character();
  stage.Step();
  SkinsManager::SetSelectedSkinIndex(1);
  stage.Step();
  // Null also shows that Outfit2, worn until now, was taken off and not kept in place of the
  // missing one.
  EXPECT_EQ(Worn(character), nullptr);
  EXPECT_TRUE(character.Find("Visual")->Children().empty());
  // One and the same line has to name both the skin and the missing outfit.
  EXPECT_THAT(engine::log::TakeCaptured(),
              testing::Contains(AllOf(HasSubstr("Skins/Skin1"), HasSubstr("Outfits/Gone"))));
  SkinsManager::SetSelectedSkinIndex(3);
  stage.Step();
  ASSERT_NE(Worn(character), nullptr);
  EXPECT_EQ(Worn(character)->Name(), "Outfit3");
}

TEST_F(SkinOutfits, WithoutACatalogueTheCharacterPlaysOnInItsPlainLook) {
  stage.RemoveConfig("SkinsConfig");
  stage.Restart();
  engine::GameObject& character = Character();
  stage.Step();
  EXPECT_EQ(Worn(character), nullptr);
  EXPECT_FALSE(character.Find("PirateHat")->ActiveSelf());
}

TEST_F(Skins, ValidateNamesTheSkinFileAndFieldOfAMissingOutfitAndAStartSlotOutsideTheCatalogue) {
  stage.WriteSkin("Skin4", "Outfits/Gone");
  // One past the last slot, 5, so the start slot points at nothing.
  stage.catalogue["fields"]["UnlockFromStartIndex"] = 6;
  stage.WriteCatalogue();
  stage.Restart();
  const std::vector<engine::ContentProblem> problems = game::CheckSkins(engine::ResourceStore::Main());
  // Stops the test here on a wrong count, since both entries are indexed next. The catalogue's
  // problem comes before the skin file's.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].pointer, "/fields/UnlockFromStartIndex");
  EXPECT_THAT(problems[1].file, HasSubstr("Skins/Skin4.json"));
  EXPECT_EQ(problems[1].pointer, "/fields/Outfit");
  EXPECT_THAT(problems[1].reason, HasSubstr("\"Outfits/Gone\" names no template"));
}

}  // namespace
