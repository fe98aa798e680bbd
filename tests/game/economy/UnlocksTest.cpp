/*
 * Checks items that unlock once and pay a reward once, the conditions that decide it, and two
 * scene components that keep a lock and a saved counter. An UnlockableItem asks its conditions in
 * order, keeps its two flags as JSON under its own key, and pays through a callback that the
 * fixture counts. StartRun() begins a new run over the same store, so building an item again after
 * it shows what was really saved. The component tests load a small scene and read the fired
 * callbacks back from WiringProbe.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Asset.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Log.h"
#include "game/core/WiringStage.h"
#include "game/economy/unlocks/CheckTrackingVariable.h"
#include "game/economy/unlocks/MonoUnlock.h"
#include "game/economy/unlocks/UnlockableItem.h"
#include "game/economy/unlocks/conditions/SavedCounterCondition.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"

namespace gametest {

// An asset that authors unlock conditions, as a shop item does.
class UnlocksProbe : public engine::Asset {
 public:
  // Owned by the asset, so an item built from this list depends on the asset staying loaded.
  std::vector<std::unique_ptr<game::IUnlockCondition>> UnlockConditions;

  // Ties the JSON field name to the member, which lets a test author conditions as text and get
  // real condition objects.
  static void DeclareFields(engine::FieldList<UnlocksProbe>& fields) {
    fields.Add("UnlockConditions", &UnlocksProbe::UnlockConditions);
  }
};
// Registers the class under the name that the "class" entry in the asset's JSON uses.
SE_CLASS(UnlocksProbe, engine::Asset);

}  // namespace gametest

namespace {

using game::UnlockableItem;
using game::VariableTracker;
using testing::ElementsAre;
using testing::HasSubstr;
using Conditions = std::vector<std::unique_ptr<game::IUnlockCondition>>;

// Holds or not as told, and counts how often it was asked.
class FixedCondition : public game::IUnlockCondition {
 public:
  // Keeps a reference to the caller's counter, so the counter must outlive the condition.
  FixedCondition(bool holds, int& asked) : _holds(holds), _asked(asked) {}
  bool IsMatch() const override {
    // Allowed in a const method because the member is a reference: the int it refers to is not
    // const.
    ++_asked;
    return _holds;
  }

 private:
  bool _holds;
  int& _asked;
};

class Unlocks : public gametest::TrackerStage {
 protected:
  Unlocks() {
    gametest::WriteTrackingConfigs(configs);
    StartRun();
  }

  // Every item made here shares the key "Unlocks.Gun", so a second one reads what the first one
  // saved. The list holds unique_ptrs and cannot be copied, so it must outlive the item, and the
  // callback captures the fixture.
  UnlockableItem Item(const Conditions& conditions, bool unlockedFromStart = false, bool earnedFromStart = false) {
    return UnlockableItem("Unlocks.Gun", conditions, unlockedFromStart, earnedFromStart, [this] { ++rewardsPaid; });
  }

  gametest::ConfigFixture configs;
  int rewardsPaid = 0;
};

TEST_F(Unlocks, OnAFreshSaveTheFirstReadWritesTheFromStartFlagsWhichLaterChangesOfThemDoNotAffect) {
  const Conditions none;
  UnlockableItem item = Item(none, true);
  // Building the item writes nothing; the record appears with the first read of a flag.
  EXPECT_FALSE(Store().HasKey("Unlocks.Gun"));
  EXPECT_TRUE(item.IsUnlocked());
  // Compared as exact text, so the compact form and the alphabetical key order are part of the
  // check.
  EXPECT_EQ(Store().GetString("Unlocks.Gun"), R"({"IsRewardEarned":false,"IsUnlocked":true})");

  StartRun();
  // Both flags are the opposite of the first item's, so each of the two checks below can pass only
  // if the stored record wins.
  UnlockableItem later = Item(none, false, true);
  EXPECT_TRUE(later.IsUnlocked());
  EXPECT_FALSE(later.IsEarnedReward());
}

TEST_F(Unlocks, TryUnlockStopsAtTheFirstConditionThatDoesNotHoldAndSavesNothing) {
  int firstAsked = 0;
  int secondAsked = 0;
  Conditions conditions;
  conditions.push_back(std::make_unique<FixedCondition>(false, firstAsked));
  conditions.push_back(std::make_unique<FixedCondition>(true, secondAsked));
  UnlockableItem item = Item(conditions);
  EXPECT_FALSE(item.TryUnlock());
  EXPECT_EQ(firstAsked, 1);
  EXPECT_EQ(secondAsked, 0);
  // A failed attempt does not even write the from-start flags, unlike a plain read of
  // IsUnlocked().
  EXPECT_FALSE(Store().HasKey("Unlocks.Gun"));

  const Conditions none;
  UnlockableItem unconditional = Item(none);
  // An empty list counts as fulfilled, and trying again on an unlocked item still returns true.
  EXPECT_TRUE(unconditional.TryUnlock());
  EXPECT_TRUE(unconditional.TryUnlock()) << "again";
  StartRun();
  EXPECT_TRUE(Item(none).IsUnlocked());
}

TEST_F(Unlocks, AConditionListWithAHoleIsAnErrorNamingTheItem) {
  Conditions conditions;
  conditions.push_back(nullptr);
  UnlockableItem item = Item(conditions);
  // Caught by hand so that the message can be checked; if nothing is thrown, ADD_FAILURE reports
  // it.
  try {
    item.TryUnlock();
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("'Unlocks.Gun'"));
  }
  EXPECT_FALSE(item.IsUnlocked());
}

TEST_F(Unlocks, TheRewardIsPaidOnceAndOnlyForAnUnlockedItemUnlessForced) {
  const Conditions none;
  UnlockableItem item = Item(none);
  EXPECT_FALSE(item.TryEarnReward());
  EXPECT_EQ(rewardsPaid, 0);
  // Unlocks without asking any condition, after which the reward can be earned. The second attempt
  // returns false and pays nothing, so the count stays at 1.
  item.ForceUnlock();
  EXPECT_TRUE(item.TryEarnReward());
  EXPECT_FALSE(item.TryEarnReward());
  EXPECT_EQ(rewardsPaid, 1);
  StartRun();
  EXPECT_TRUE(Item(none).IsEarnedReward());

  // A key of its own, so the record of the earned item above does not apply. Forcing pays although
  // the item is locked, taking the shared count from 1 to 2, and leaves it locked.
  UnlockableItem locked("Unlocks.Hat", none, false, false, [this] { ++rewardsPaid; });
  locked.ForceEarnReward();
  EXPECT_EQ(rewardsPaid, 2);
  EXPECT_TRUE(locked.IsEarnedReward());
  EXPECT_FALSE(locked.IsUnlocked());
}

TEST_F(Unlocks, AnAuthoredTrackedVariableConditionUnlocksOnceItsReadingReachesTheTarget) {
  std::filesystem::create_directories(configs.assets / "Shop");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads it.
  std::ofstream(configs.assets / "Shop" / "Gun.json") << R"({"class": "UnlocksProbe", "fields": {"UnlockConditions": [
    {"class": "CheckTrackingVariable", "fields": {"Variable": {"Key": "Level Passed"}, "TrackingType": "Max", "Target": 10}}
  ]}})";
  // A reference cast throws std::bad_cast if the loaded asset has another class, so a wrong file
  // cannot slip through as null.
  auto& probe = dynamic_cast<gametest::UnlocksProbe&>(configs.Store().Load("Shop/Gun"));
  UnlockableItem item = Item(probe.UnlockConditions);

  VariableTracker::UpdateValue("Level Passed", 9);
  EXPECT_FALSE(item.TryUnlock());
  VariableTracker::UpdateValue("Level Passed", 10);
  VariableTracker::UpdateValue("Level Passed", 2);
  EXPECT_TRUE(probe.UnlockConditions[0]->IsMatch()) << "the maximum stays when the current value drops";
  EXPECT_TRUE(item.TryUnlock());

  StartRun();
  EXPECT_TRUE(Item(probe.UnlockConditions).IsUnlocked()) << "remembered";
}

TEST_F(Unlocks, ATrackedVariableConditionComparesTheReadingItNames) {
  // Going up to 30 and down to 5 leaves a current value of 5, with 30 added and 25 reduced. A
  // target equal to the reading holds, as 5 and 30 do; one above it does not, as 6 and 26 show.
  VariableTracker::UpdateValue("Coins", 30);
  VariableTracker::UpdateValue("Coins", 5);
  struct Case {
    game::TrackingType type;
    float target;
    bool holds;
  };
  for (const Case& c : {Case{game::TrackingType::Current, 5, true}, Case{game::TrackingType::Current, 6, false},
                        Case{game::TrackingType::Added, 30, true}, Case{game::TrackingType::Reduced, 26, false}}) {
    game::CheckTrackingVariable condition;
    condition.Variable.Key = "Coins";
    condition.TrackingType = c.type;
    condition.Target = c.target;
    EXPECT_EQ(condition.IsMatch(), c.holds) << engine::EnumName(c.type) << " " << c.target;
  }
}

TEST_F(Unlocks, AStoredRecordThatCannotBeReadGivesTheFromStartFlagsAndIsKeptUntilTheNextSave) {
  const Conditions none;
  // Three ways to be unreadable: JSON cut short, a number where a flag belongs, and an array
  // instead of an object.
  for (const char* text : {"{\"IsUnlocked\":", R"({"IsUnlocked":1})", "[true]"}) {
    StartRun();
    Store().SetString("Unlocks.Gun", text);
    engine::log::TakeCaptured();
    UnlockableItem item = Item(none, true);
    EXPECT_TRUE(item.IsUnlocked()) << text;
    EXPECT_FALSE(item.IsEarnedReward()) << text;
    // Exactly one line, although both flags were read.
    EXPECT_THAT(engine::log::TakeCaptured(), ElementsAre(HasSubstr("'Unlocks.Gun'"))) << text;
    // Reading a bad record does not overwrite it, whereas reading a missing one writes the
    // defaults. The text is replaced only when earning the reward saves, and that record carries
    // the from-start unlocked flag along.
    EXPECT_EQ(Store().GetString("Unlocks.Gun"), text);
    EXPECT_TRUE(item.TryEarnReward()) << text;
    EXPECT_EQ(Store().GetString("Unlocks.Gun"), R"({"IsRewardEarned":true,"IsUnlocked":true})");
  }
}

// Scene components: a saved counter and a lock with its two callbacks.
class UnlockComponents : public gametest::TrackerStage {
 protected:
  // The callbacks refer to other objects by id. Plain has neither callbacks nor a locked start,
  // and Tries gives only its key, so its required count is the default.
  UnlockComponents() {
    gametest::WriteTrackingConfigs(stage);
    StartRun();
    stage.Load(R"({"objects": [
      {"name": "Locked", "id": "locked", "components": [{"class": "WiringProbe"}]},
      {"name": "Unlocked", "id": "unlocked", "components": [{"class": "WiringProbe"}]},
      {"name": "Door", "components": [{"class": "MonoUnlock", "fields": {"IsLockedAtStart": true,
        "callbacks": {"_locked": "locked", "_unlocked": "unlocked"}}}]},
      {"name": "Plain", "components": [{"class": "MonoUnlock"}]},
      {"name": "Tries", "components": [{"class": "SavedCounterCondition", "fields": {"_prefsKey": "TutorialTries"}}]}
    ]})");
  }

  gametest::WiringStage stage;
};

TEST_F(UnlockComponents, MonoUnlockFiresItsCallbackOnCreationAndOnEachChangeOfState) {
  // Loading the scene already fired the locked callback. Taking it here keeps it out of the next
  // check.
  EXPECT_THAT(gametest::WiringProbe::Take(), ElementsAre("Locked.Fire"));
  auto& door = stage.Get<game::MonoUnlock>("Door");
  door.Unlock();
  door.Unlock();
  EXPECT_FALSE(door.IsLocked());
  EXPECT_THAT(gametest::WiringProbe::Take(), ElementsAre("Unlocked.Fire")) << "unlocking an unlocked one fires nothing";
  door.Lock();
  door.Lock();
  // Fires the unlocked callback without changing the state: the door stays locked, and the list
  // below gets one entry from the two Lock() calls and one from this.
  door.OnUnlock();
  EXPECT_TRUE(door.IsLocked());
  EXPECT_THAT(gametest::WiringProbe::Take(), ElementsAre("Locked.Fire", "Unlocked.Fire"));

  auto& plain = stage.Get<game::MonoUnlock>("Plain");
  plain.Lock();
  plain.UpdateStatus();
  EXPECT_TRUE(plain.IsLocked()) << "callbacks left unset fire nothing";
}

TEST_F(UnlockComponents, ASavedCounterIsMetOneStepBeforeItsRequiredCountAndKeptAsText) {
  auto& tries = stage.Get<game::conditions::SavedCounterCondition>("Tries");
  EXPECT_EQ(tries.RequiredCount(), 5);
  // The required count is 5 and the condition is met at 5 - 1 = 4, so three steps fall short and
  // the fourth meets it.
  for (int i = 0; i < 3; ++i) tries.Process();
  EXPECT_FALSE(tries.IsMet());
  tries.Process();
  EXPECT_TRUE(tries.IsMet());
  EXPECT_EQ(Store().GetString("TutorialTries"), "4");

  StartRun();
  // The same component is asked after a new run starts, so the count has to match what the store
  // holds.
  EXPECT_EQ(tries.Counter(), 4);
  tries.Clear();
  EXPECT_EQ(Store().GetString("TutorialTries"), "0");
  EXPECT_FALSE(tries.IsMet());

  // Text that is no number reads as 0 and is logged with its key, instead of failing.
  Store().SetString("TutorialTries", "lots");
  engine::log::TakeCaptured();
  EXPECT_EQ(tries.Counter(), 0);
  EXPECT_THAT(engine::log::TakeCaptured(), ElementsAre(HasSubstr("'TutorialTries'")));
}

}  // namespace
