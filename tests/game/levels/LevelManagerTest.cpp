/*
 * Drives LevelManager through levels, configs and scenes that the LevelStage base writes for each
 * test. Content is set up first, with PrefabLevel and Levels ahead of Scene; after that
 * UnlockNextLevel moves the progress on and Restart loads the level it points at. Two numbers are
 * followed throughout: a sequence position that wraps back to the first main level, and a level
 * number that keeps growing. Both are kept through SaveSystem, so some tests plant saved values or
 * reopen the stage. The rest cover tracking, levels that cannot be loaded, content validation and
 * what one level leaves behind for the next.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Validate.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "game/core/events/EventDisposal.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelStage.h"
#include "game/levels/LevelsContentCheck.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"

namespace gametest {
namespace {

using game::LevelManager;
using testing::ElementsAre;
using testing::HasSubstr;

// LevelStage is a protected base: test bodies derive from this class and call its helpers
// directly, while outside code cannot.
class LevelManagerTest : public testing::Test, protected LevelStage {
 protected:
  // Tutorial T0 T1, main M0 M1 M2, one generator that copies templates.
  void TwoTutorialThreeMain() {
    for (const char* name : {"T0", "T1", "M0", "M1", "M2"}) PrefabLevel(name);
    Levels({"T0", "T1"}, {"M0", "M1", "M2"});
    Scene({"SimpleLevelGenerator"});
  }
  // Keeps the handlers added to LevelManager's events tied to one test's fixture, as those events
  // are reached through the class and not through an instance.
  game::EventDisposal subscriptions;

  // Gives "none" while no level is loaded, so a comparison fails with readable text instead of
  // going through a null pointer.
  std::string Loaded() { return LevelManager::CurrentLevelData() ? LevelManager::CurrentLevelData()->Path() : "none"; }
};

TEST_F(LevelManagerTest, PlaysTheTutorialOnceThenRepeatsTheMainLevels) {
  TwoTutorialThreeMain();
  std::vector<int> indices, numbers;
  std::vector<std::string> loaded;
  LevelManager::Restart();
  EXPECT_EQ(Loaded(), "Levels/T0");
  for (int i = 0; i < 7; ++i) {
    // Unlocking only moves the numbers; the level changes at the Restart below. The fifth unlock
    // would step to position 5, past M2 at 4, and lands on 2, the first position after the two
    // tutorial levels, while the level number goes on to 5.
    LevelManager::UnlockNextLevel();
    indices.push_back(LevelManager::LevelIndex());
    numbers.push_back(LevelManager::LastOpenedLevelIndex());
    LevelManager::Restart();
    loaded.push_back(Loaded());
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), LevelManager::LastOpenedLevelIndex());
  }
  EXPECT_THAT(indices, ElementsAre(1, 2, 3, 4, 2, 3, 4));
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(loaded, ElementsAre("Levels/T1", "Levels/M0", "Levels/M1", "Levels/M2", "Levels/M0", "Levels/M1",
                                  "Levels/M2"));
  Frame();
  EXPECT_THAT(LevelObjects(), ElementsAre("M2 (Clone)"));  // each restart removed the level before
}

// "Level Passed" follows LevelIndex while a level manager is enabled, and a reloaded scene
// tracks it again instead of finding the key taken.
TEST_F(LevelManagerTest, AnEnabledManagerReportsTheSequencePositionAsLevelPassed) {
  using game::VariableTracker;
  // Saved before the scene exists, because the position is read from the save only once.
  game::SaveSystem::Save("LevelIndex", 3);
  TwoTutorialThreeMain();
  auto passed = [] { return VariableTracker::GetDataAnyWay(LevelManager::PASSED_LEVELS_KEY).CurrentIntValue; };
  EXPECT_EQ(passed(), 3) << "the index at enabling";
  LevelManager::UnlockNextLevel();
  EXPECT_EQ(passed(), 4);
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Level Passed").MaxIntValue, 4);

  // The position still moves here, from 4 over the end to 2, but the tracked value stays at 4
  // until a manager is enabled again.
  Find("Levels").SetActive(false);
  LevelManager::UnlockNextLevel();
  EXPECT_EQ(passed(), 4) << "a disabled manager reports nothing";

  EXPECT_NO_THROW(world.LoadScene("Game"));
  EXPECT_EQ(passed(), 2) << "the position after the wrap, taken up at enabling";
  LevelManager::UnlockNextLevel();
  EXPECT_EQ(passed(), 3);
  EXPECT_THAT(engine::log::TakeCaptured(), testing::Not(testing::Contains(HasSubstr("already added"))));
}

// A new start and the stage's end are the program's: the level manager stops tracking as its
// scene goes, and only then is the run forgotten.
TEST(LevelStage, ANewStartAndTheEndStopTheLevelManagersTrackingWithoutAnError) {
  {
    // The inner block destroys the stage before the log is read, so messages from its teardown are
    // checked along with those from Reopen.
    LevelStage stage;
    stage.PrefabLevel("M0");
    stage.Levels({}, {"M0"});
    stage.Scene({"SimpleLevelGenerator"});
    stage.Frame();
    stage.Reopen();
    stage.Scene({"SimpleLevelGenerator"});
    stage.Frame();
  }
  EXPECT_THAT(engine::log::TakeCaptured(), testing::Not(testing::Contains(HasSubstr("Level Passed"))));
}

TEST_F(LevelManagerTest, WithoutTutorialCyclesTheMainLevels) {
  for (const char* name : {"M0", "M1"}) PrefabLevel(name);
  Levels({}, {"M0", "M1"});
  Scene({"SimpleLevelGenerator"});
  std::vector<std::string> loaded;
  // With no tutorial the wrap goes back to position 0: the positions loaded are 0, 1, 0, 1.
  for (int i = 0; i < 4; ++i) {
    LevelManager::Restart();
    loaded.push_back(Loaded());
    LevelManager::UnlockNextLevel();
  }
  EXPECT_THAT(loaded, ElementsAre("Levels/M0", "Levels/M1", "Levels/M0", "Levels/M1"));
}

TEST_F(LevelManagerTest, TheWrapReportsBothIndices) {
  TwoTutorialThreeMain();
  std::vector<int> changes;
  game::AddTo(LevelManager::LevelIndexChanged.Add([&](int value) { changes.push_back(value); }), subscriptions);
  // Five unlocks give six reports: the last one first reports 5, one past the end, and then 2
  // after the wrap. A listener must therefore cope with a position that has no level, while the
  // save ends up with the wrapped value.
  for (int i = 0; i < 5; ++i) LevelManager::UnlockNextLevel();
  EXPECT_THAT(changes, ElementsAre(1, 2, 3, 4, 5, 2));
  EXPECT_EQ(game::SaveSystem::Load("LevelIndex", -1), 2);
}

TEST_F(LevelManagerTest, OnlyLaterLoadsCleanUpFirst) {
  PrefabLevel("M0");
  Levels({}, {"M0"});
  // Two generators show the order across them: both clean up before either generates, and
  // LevelLoaded comes once, after both are done.
  Scene({"ProbeLevelGenerator", "ProbeLevelGenerator"});
  game::AddTo(LevelManager::LevelLoaded.Add([&] { ProbeLevelGenerator::Calls().push_back("LevelLoaded"); }),
              subscriptions);
  LevelManager::Restart();
  LevelManager::Restart();
  EXPECT_THAT(ProbeLevelGenerator::Calls(),
              ElementsAre("Generate Levels/M0", "Generate Levels/M0", "LevelLoaded", "CleanUp", "CleanUp",
                          "Generate Levels/M0", "Generate Levels/M0", "LevelLoaded"));
}

TEST_F(LevelManagerTest, ProgressSurvivesANewStart) {
  TwoTutorialThreeMain();
  // Six unlocks take the position through 1, 2, 3, 4, 2, 3 and the level number to 6, so after the
  // new start position 3 loads M1.
  for (int i = 0; i < 6; ++i) LevelManager::UnlockNextLevel();
  Reopen();
  Scene({"SimpleLevelGenerator"});
  EXPECT_EQ(LevelManager::LevelIndex(), 3);
  EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 6);
  LevelManager::Restart();
  EXPECT_EQ(Loaded(), "Levels/M1");
  EXPECT_EQ(LevelManager::CurrentLevelIndex(), 6);
}

TEST_F(LevelManagerTest, TheSequencePositionIsReadOnceTheLevelCountEveryTime) {
  TwoTutorialThreeMain();
  EXPECT_EQ(LevelManager::LevelIndex(), 0);
  // The position has already been read, so this save does not change it, while the level number
  // below is taken from the save again.
  game::SaveSystem::Save("LevelIndex", 4);
  game::SaveSystem::Save("RealLevelIndex", 9);
  EXPECT_EQ(LevelManager::LevelIndex(), 0);
  EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 9);
}

TEST_F(LevelManagerTest, ASavedSequencePositionBelowZeroStartsFromTheFirstLevelWithAWarning) {
  game::SaveSystem::Save("LevelIndex", -5);
  // Drops earlier messages, so the size check below proves that the warning comes exactly once
  // although the position is used repeatedly.
  engine::log::TakeCaptured();
  TwoTutorialThreeMain();
  LevelManager::Restart();
  EXPECT_EQ(Loaded(), "Levels/T0");
  EXPECT_EQ(LevelManager::LevelIndex(), 0);
  const auto log = engine::log::TakeCaptured();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("Saved LevelIndex = -5 is no position in the level sequence"));
}

TEST_F(LevelManagerTest, LevelNumbersBelowZeroFail) {
  TwoTutorialThreeMain();
  EXPECT_THROW(LevelManager::PreviewLevelPrefab(0), std::domain_error);
  // The level after number 6 is number 7. Past the five levels of the first pass, numbers 5, 6 and
  // 7 fall on M0, M1 and M2.
  EXPECT_EQ(LevelManager::NextLevelPrefab(6)->Path(), "Levels/M2");
}

// One faulty level file, run through both tests below: once in play and once in validation.
struct BadLevel {
  const char* name;
  const char* levelFile;  // written as Levels/Bad
  // Text expected both in the play log and in the validation output, so the two must give the same
  // reason.
  const char* logged;
};

class BadLevelTest : public LevelManagerTest, public testing::WithParamInterface<BadLevel> {};

TEST_P(BadLevelTest, IsLoggedAndPassedOverForTheLevelAfterIt) {
  const BadLevel& bad = GetParam();
  PrefabLevel("M0");
  PrefabLevel("M1");
  Write("Levels/Bad", bad.levelFile);
  Levels({}, {"M0", "Bad", "M1"});
  Scene({"SimpleLevelGenerator"});
  // Moves to position 1, where Bad stands, so that the next Restart runs into it.
  LevelManager::UnlockNextLevel();
  engine::log::TakeCaptured();

  LevelManager::Restart();
  EXPECT_EQ(Loaded(), "Levels/M1");
  // Passing over the bad level moves the saved progress too: position and level number both go
  // from 1 to 2, as if it had been unlocked past.
  EXPECT_EQ(LevelManager::LevelIndex(), 2);
  EXPECT_EQ(LevelManager::CurrentLevelIndex(), 2);
  auto log = engine::log::TakeCaptured();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_THAT(log[0], HasSubstr("Level Levels/Bad not loaded"));
  EXPECT_THAT(log[0], HasSubstr(bad.logged));
  Frame();
  EXPECT_THAT(LevelObjects(), ElementsAre("M1 (Clone)"));
}

TEST_P(BadLevelTest, IsReportedByValidation) {
  const BadLevel& bad = GetParam();
  PrefabLevel("M0");
  Write("Levels/Bad", bad.levelFile);
  Levels({}, {"M0", "Bad"});
  Write("Configs/GameConfig", R"({"class": "GameConfig", "fields": {"SceneNames": {"Game": "Game"}}})");
  Scene({"SimpleLevelGenerator"});
  std::ostringstream out;
  // CheckLevels is handed in as an extra check. The output must name the file at fault as well as
  // the reason.
  EXPECT_EQ(engine::ValidateAssets(assets.Path(), out, {game::CheckLevels}), 1);
  EXPECT_THAT(out.str(), HasSubstr((assets / "Levels/Bad.json").string()));
  EXPECT_THAT(out.str(), HasSubstr(bad.logged));
}

// The first case has the right class but names a template that was not written; the second has
// another class, and its expected text is Russian for "this level has a different type". The case
// name becomes part of the test name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, BadLevelTest,
    testing::Values(
        BadLevel{"MissingTemplate", R"({"class": "PrefabLevelData", "fields": {"PrefabPath": "LevelTemplates/Nope"}})",
                 "LevelTemplates/Nope"},
        BadLevel{"WrongClass", R"({"class": "RunnerLevelData"})", "этот уровень имеет другой тип"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(LevelManagerTest, ValidationPassesAGoodSequenceAndRefusesAnEmptyOne) {
  Write("Configs/GameConfig", R"({"class": "GameConfig", "fields": {"SceneNames": {"Game": "Game"}}})");
  TwoTutorialThreeMain();
  std::ostringstream good;
  EXPECT_EQ(engine::ValidateAssets(assets.Path(), good, {game::CheckLevels}), 0) << good.str();
  // Replaces the good config with one that has only a tutorial level. That is not enough, since
  // the wrap needs a main level to return to.
  Levels({"T0"}, {});
  std::ostringstream empty;
  EXPECT_EQ(engine::ValidateAssets(assets.Path(), empty, {game::CheckLevels}), 1);
  EXPECT_THAT(empty.str(), HasSubstr("LevelsConfig.json at /fields/Main: needs at least one level"));
}

TEST_F(LevelManagerTest, EachLevelKeepsOnlyItsOwnBackgroundAndTheFogStays) {
  Write("Backdrops/Hills", R"({"template": {"name": "Hills", "tag": "Backdrop"}})");
  Write("Backdrops/Sea", R"({"template": {"name": "Sea", "tag": "Backdrop"}})");
  PrefabLevel("M0", true,
              R"([{"ExtensionData": {"class": "Background", "fields": {"Prefab": "Backdrops/Hills"}}},
                  {"ExtensionData": {"class": "Fog", "fields": {"IsEnable": true, "StartDistance": 11}}}])");
  PrefabLevel("M1", true, R"([{"ExtensionData": {"class": "Background", "fields": {"Prefab": "Backdrops/Sea"}}}])");
  // Has neither background nor fog, so loading it shows what is removed when nothing takes its
  // place.
  PrefabLevel("M2");
  Levels({}, {"M0", "M1", "M2"});
  Scene({"SimpleLevelGenerator"});
  auto backdrops = [&] {
    // Lets a frame pass before the roots are listed, so that the backdrop of the level before is
    // gone from them.
    Frame();
    std::vector<std::string> names;
    for (const auto& root : world.ActiveScene().Roots()) {
      if (root->Tag() == "Backdrop") names.push_back(root->Name());
    }
    return names;
  };
  LevelManager::Restart();
  EXPECT_THAT(backdrops(), ElementsAre("Hills (Clone)"));
  LevelManager::UnlockNextLevel();
  LevelManager::Restart();
  EXPECT_THAT(backdrops(), ElementsAre("Sea (Clone)"));
  // M1 has no fog entry of its own, so the 11 was set by M0 and outlived that level.
  EXPECT_EQ(world.Service<engine::RenderSettings>().FogStartDistance(), 11);
  LevelManager::UnlockNextLevel();
  LevelManager::Restart();
  EXPECT_THAT(backdrops(), ElementsAre());
}

}  // namespace
}  // namespace gametest
