/*
 * Tests how the look of the levels follows the player's progress: which variant is selected, and
 * what the progress bar, variant objects, environment, sky and unlockable visuals do about it. The
 * stages write small JSON assets, spawn components from JSON and then run a frame, raise an event
 * or select a variant, after which the visible state is read back. Levels are mostly simulated: a
 * test sets the level index and raises the level-loaded event without generating anything.
 * Selection, save data and level state are reached through static calls, so each test builds a
 * stage before touching them.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/levels/LegacyRunnerLevelData.h"
#include "game/levels/LevelLook.h"
#include "game/levels/LevelManager.h"
#include "game/levels/visuals/LevelPassedProgressBar.h"
#include "game/levels/visuals/NextVisualByLevelsCount.h"
#include "game/levels/visuals/SkyboxHandler.h"
#include "game/levels/visuals/UnlockableVisualData.h"
#include "game/levels/visuals/VisualChangeHandlerBase.h"
#include "game/levels/visuals/VisualEnvironment.h"
#include "game/levels/visuals/VisualManager.h"
#include "game/levels/visuals/VisualStage.h"
#include "game/levels/visuals/VisualVariant.h"
#include "game/persistence/SaveSystem.h"

namespace {

using game::LevelManager;
using game::VisualManager;
using gametest::VisualStage;

// A visual stage whose variants change every `perVisual` levels; the run's level state is
// forgotten afterwards.
struct LevelsStage : VisualStage {
  // The cycle is pasted into JSON as the inside of an array, so it carries its own quotes and
  // commas. The level count is written to the config before a test spawns the components that
  // depend on it.
  explicit LevelsStage(const std::string& cycle = R"("Visuals/A", "Visuals/B")", int perVisual = 10)
      : VisualStage(cycle) {
    WriteConfig("NextVisualByLevelsConfig", R"({"class": "NextVisualByLevelsConfig", "fields": {"LevelsCountForNewVisual": )" +
                                                std::to_string(perVisual) + "}}");
  }
  ~LevelsStage() { LevelManager::ResetStaticStateForTests(); }
  // A level load after `passed` levels were passed.
  static void LoadLevelAfter(int passed) {
    // The index counts from 0, so it equals the number of levels passed: 10 passed means the
    // eleventh level is being loaded. It is set before the event because the listeners work from
    // it.
    LevelManager::SetLastOpenedLevelIndex(passed);
    LevelManager::LevelLoaded.Invoke();
  }
  void Frame() {
    clock.Advance(0.02);
    world.Tick();
  }
};

// One row of the table: the variants in order, the levels each lasts, the levels passed and the
// letter of the variant expected then.
struct ByLevelsCase {
  const char* cycle;
  int perVisual;
  int passed;
  const char* expected;
};

class NextVisualByLevels : public testing::TestWithParam<ByLevelsCase> {};

TEST_P(NextVisualByLevels, SelectsTheVariantOfTheLevelCountAtEachLoad) {
  const ByLevelsCase& c = GetParam();
  LevelsStage stage(c.cycle, c.perVisual);
  stage.Spawn(R"({"name": "Visuals", "components": [{"class": "NextVisualByLevelsCount"}]})");
  // No level load has been raised yet, so the variant seen here comes from the component's first
  // frame alone.
  stage.Frame();
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("A")) << "level 1 on its first frame";

  LevelsStage::LoadLevelAfter(c.passed);
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual(c.expected));
}

// The rows sit on both sides of each change. The expected variant is the whole number of periods
// passed, wrapped round the cycle: 25 / 10 = 2 is the third, C; 30 / 10 = 3 wraps to A; 7 / 5 = 1
// is B. The last row has no such quotient, as its period is 0.
INSTANTIATE_TEST_SUITE_P(
    Counts, NextVisualByLevels,
    testing::Values(ByLevelsCase{R"("Visuals/A", "Visuals/B")", 10, 9, "A"},
                    ByLevelsCase{R"("Visuals/A", "Visuals/B")", 10, 10, "B"},
                    ByLevelsCase{R"("Visuals/A", "Visuals/B")", 10, 19, "B"},
                    ByLevelsCase{R"("Visuals/A", "Visuals/B")", 10, 20, "A"},
                    ByLevelsCase{R"("Visuals/A", "Visuals/B", "Visuals/C")", 10, 25, "C"},
                    ByLevelsCase{R"("Visuals/A", "Visuals/B", "Visuals/C")", 10, 30, "A"},
                    ByLevelsCase{R"("Visuals/A", "Visuals/B", "Visuals/C")", 5, 7, "B"},
                    // A count below 1 is refused by validate; met anyway, the variant stays.
                    ByLevelsCase{R"("Visuals/A", "Visuals/B")", 0, 35, "A"}));

TEST(NextVisualByLevelsCountTest, AVariantChosenByHandLastsUntilTheNextLevelLoad) {
  LevelsStage stage;
  auto& counter = stage.Spawn(R"({"name": "Visuals", "components": [{"class": "NextVisualByLevelsCount"}]})");
  stage.Frame();
  VisualManager::NextVisual();
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("B"));
  // 3 levels of 10 still belong to the first variant, so the load puts A back over the choice made
  // by hand.
  LevelsStage::LoadLevelAfter(3);
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("A"));

  counter.GetComponent<game::NextVisualByLevelsCount>()->SetEnabled(false);
  // 12 passed levels would select B if the component still listened, so A staying selected shows
  // that it does not.
  LevelsStage::LoadLevelAfter(12);
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("A")) << "a disabled one no longer follows";
}

// The bar with the default text format over a slider of 0..10 under a shown root.
struct BarStage : LevelsStage {
  // The shown root starts inactive, so seeing it active later proves that the bar switched it on.
  // The bar is spawned as a member initializer, which runs after the base has written the variants
  // and the level count.
  engine::GameObject& bar = Spawn(R"({"name": "Bar", "components": [
      {"class": "Text", "id": "text"}, {"class": "Slider", "id": "slider", "fields": {"maxValue": 10, "wholeNumbers": true}},
      {"class": "LevelPassedProgressBar", "fields": {"Root": {"class": "TransformRoot", "fields": {"_root": "shown"}},
                                                     "Slider": "slider", "_text": "text"}}],
      "children": [{"name": "Shown", "id": "shown", "active": false}]})");

  std::string Text() const { return bar.GetComponent<engine::Text>()->GetText(); }
  float Slider() const { return bar.GetComponent<engine::Slider>()->Value(); }
  bool Shown() const { return bar.Find("Shown")->ActiveSelf(); }
};

TEST(LevelPassedProgressBarTest, ShowsTheLevelNumberAndTheLevelsPassedTowardsTheNextVariant) {
  struct Case {
    int passed;
    const char* text;
    float slider;
  };
  // Each case gets a new stage, so the bar's first frame is what fills it. The text counts from 1
  // and the slider holds the remainder within the period of 10: 9 passed gives Level10 and 9, 10
  // passed gives Level11 and 0.
  for (const Case& c : {Case{0, "Level1", 0}, Case{4, "Level5", 4}, Case{9, "Level10", 9}, Case{10, "Level11", 0}}) {
    BarStage stage;
    // Comes before the frame, since no load event follows here to refresh the bar.
    LevelManager::SetLastOpenedLevelIndex(c.passed);
    stage.Frame();
    EXPECT_EQ(stage.Text(), c.text);
    EXPECT_EQ(stage.Slider(), c.slider) << c.text;
    EXPECT_TRUE(stage.Shown());
  }
}

TEST(LevelPassedProgressBarTest, HidesWhileALevelIsPlayedAndComesBackAtTheNextLoad) {
  BarStage stage;
  // The first frame shows the bar, so the check after the start event sees a real change and not
  // the inactive state it was spawned in.
  stage.Frame();
  game::EventManager::Invoke(game::GameStatesEM::StartGame);
  EXPECT_FALSE(stage.Shown());
  LevelsStage::LoadLevelAfter(1);
  EXPECT_TRUE(stage.Shown());
  EXPECT_EQ(stage.Text(), "Level2");
  EXPECT_EQ(stage.Slider(), 1);
}

TEST(VisualVariantTest, AnObjectOfAnotherVariantIsHiddenOnItsFirstFrameAndShownWhenItsVariantIsSelected) {
  VisualStage stage;
  auto& snowman = stage.Spawn(R"({"name": "Snowman", "components": [{"class": "VisualVariant", "fields": {"_visual": "Visuals/B"}}]})");
  auto& tree = stage.Spawn(R"({"name": "Tree", "components": [{"class": "VisualVariant", "fields": {"_visual": "Visuals/A"}}]})");
  EXPECT_TRUE(snowman.ActiveSelf()) << "nothing before its first frame";
  stage.clock.Advance(0.02);
  stage.world.Tick();
  EXPECT_FALSE(snowman.ActiveSelf());
  EXPECT_TRUE(tree.ActiveSelf());
  EXPECT_TRUE(tree.GetComponent<game::VisualVariant>()->IsUsed());

  // No frame runs between this and the checks: the objects react to the selection itself. That
  // matters for the snowman, which is inactive by now.
  VisualManager::SetSelectedVisual(VisualStage::Visual("B"));
  EXPECT_TRUE(snowman.ActiveSelf()) << "it hears the change while its object is inactive";
  EXPECT_FALSE(tree.ActiveSelf());
  EXPECT_TRUE(snowman.GetComponent<game::VisualVariant>()->IsUsed());
}

// Variant B is winter: its own fog and sky, and snow for grass. A has no look: each level
// shows as authored.
struct EnvironmentStage : VisualStage {
  // This member exists for its side effect. Members are initialized in the order they are
  // declared, so the material files are on disk before the environment below is spawned with
  // references to them. Moving it under that member would break this order.
  bool written = [this] {
    for (const char* name : {"Grass", "Snow", "WinterSky"}) Write(std::string("materials/") + name, R"({"class": "Material"})");
    return true;
  }();
  engine::GameObject& environment = Spawn(R"({"name": "Environment", "components": [{"class": "VisualEnvironment", "fields": {"Looks": [
      {"Visual": "Visuals/B", "HasFog": true, "Fog": {"IsEnable": true, "Color": "#FFFFFF", "StartDistance": 5, "EndDistance": 9},
       "Sky": "materials/WinterSky", "Materials": [{"From": "materials/Grass", "To": "materials/Snow"}]}]}}]})");

  engine::RenderSettings& Settings() { return world.Service<engine::RenderSettings>(); }
  game::LevelLook& Look() { return world.Service<game::LevelLook>(); }
  engine::MeshRenderer& Ground(const std::string& name) {
    auto& ground = Spawn(R"({"name": ")" + name + R"(", "components": [{"class": "MeshRenderer", "fields": {"material": "materials/Grass"}}]})");
    return *ground.GetComponent<engine::MeshRenderer>();
  }
};

TEST(VisualEnvironmentTest, AVariantsLookCoversTheLevelsAndTakingItOffShowsTheLevelsOwnAgain) {
  EnvironmentStage stage;
  // The three fogs have different start distances, 40 and 60 for the levels and 5 for variant B,
  // so a single number tells whose fog is showing.
  stage.Look().SetLevelFog({true, engine::Color{1, 0, 0, 1}, 40, 100});
  stage.Look().SetLevelSky(VisualStage::MaterialOf("Neutral"));
  engine::MeshRenderer& ground = stage.Ground("Ground");
  game::LevelManager::LevelLoaded.Invoke();

  VisualManager::SetSelectedVisual(VisualStage::Visual("B"));
  EXPECT_EQ(stage.Settings().FogStartDistance(), 5);
  // Loading the path again is expected to give the same object, so the comparison is by address.
  EXPECT_EQ(stage.Settings().SkyMaterial(), &dynamic_cast<engine::Material&>(VisualStage::Store().Load("materials/WinterSky")));
  EXPECT_EQ(ground.GetMaterial()->Path(), "materials/Snow");

  // The next level sets its own look while the variant covers it.
  stage.Look().SetLevelFog({true, engine::Color{0, 1, 0, 1}, 60, 120});
  EXPECT_EQ(stage.Settings().FogStartDistance(), 5) << "still covered";
  // Spawned with grass while the variant is already on, so only the level load that follows can
  // change it to snow.
  engine::MeshRenderer& next = stage.Ground("NextGround");
  game::LevelManager::LevelLoaded.Invoke();
  EXPECT_EQ(next.GetMaterial()->Path(), "materials/Snow") << "a new level is dressed at its load";

  // The level's fog set during the cover must come back, not the one from before it: 60 and green,
  // not 40 and red. The renderers of both levels get their grass again.
  VisualManager::SetSelectedVisual(VisualStage::Visual("A"));
  EXPECT_EQ(stage.Settings().FogStartDistance(), 60) << "the last level's own fog";
  EXPECT_EQ(stage.Settings().FogColor().g, 1);
  EXPECT_EQ(stage.Settings().SkyMaterial(), VisualStage::MaterialOf("Neutral"));
  EXPECT_EQ(ground.GetMaterial()->Path(), "materials/Grass");
  EXPECT_EQ(next.GetMaterial()->Path(), "materials/Grass");

  // The look has to be on once more, or disabling the component would have nothing to take off and
  // the checks would pass without testing it.
  VisualManager::SetSelectedVisual(VisualStage::Visual("B"));
  stage.environment.GetComponent<game::VisualEnvironment>()->SetEnabled(false);
  EXPECT_EQ(stage.Settings().FogStartDistance(), 60) << "disabled, it gives the level its look back";
  EXPECT_EQ(next.GetMaterial()->Path(), "materials/Grass");
}

TEST(VisualEnvironmentTest, RenderersOfOtherMaterialsAreLeftAlone) {
  EnvironmentStage stage;
  auto& cart = stage.Spawn(R"({"name": "Cart", "components": [{"class": "MeshRenderer", "fields": {"material": "materials/C"}}]})");
  VisualManager::SetSelectedVisual(VisualStage::Visual("B"));
  // The material is changed while variant B is on, and it is not one that B swaps. Taking B off
  // must therefore leave this newer choice alone and not put back the material the cart was
  // spawned with.
  cart.GetComponent<engine::MeshRenderer>()->SetMaterial(VisualStage::MaterialOf("A"));
  VisualManager::SetSelectedVisual(VisualStage::Visual("A"));
  EXPECT_EQ(cart.GetComponent<engine::MeshRenderer>()->GetMaterial(), VisualStage::MaterialOf("A"));
}

TEST(SkyboxHandlerTest, DrawsTheSkyInACopyOfTheMaterialAndKeepsWhatItFinds) {
  VisualStage stage;
  auto& handler = *stage.Spawn(R"({"name": "Sky", "components": [{"class": "SkyboxHandler"}]})").GetComponent<game::SkyboxHandler>();
  auto& settings = stage.world.Service<engine::RenderSettings>();
  engine::Material* shared = VisualStage::MaterialOf("B");
  // The colour serves as a mark: a copy has another address than its source, so its blue of 0.4 is
  // what shows which material it was made from.
  shared->SetColor({0.2f, 0.3f, 0.4f, 1});

  settings.SetSkyMaterial(VisualStage::MaterialOf("A"));
  // Parameters without a material make the handler take over the sky that is already set, which is
  // why one is set just before.
  handler.Init(game::SkyParameters{});
  EXPECT_EQ(handler.Material(), VisualStage::MaterialOf("A")) << "no material given: the sky's is kept";

  game::SkyParameters withMaterial;
  withMaterial.material = shared;
  handler.Init(withMaterial);
  ASSERT_NE(settings.SkyMaterial(), nullptr);
  EXPECT_NE(settings.SkyMaterial(), shared) << "a copy";
  EXPECT_EQ(settings.SkyMaterial(), handler.Material());
  EXPECT_EQ(settings.SkyMaterial()->GetColor().b, 0.4f);

  // Passing null leaves the copy from the step before in place, both in the settings and in the
  // handler.
  handler.SetMaterial(nullptr);
  EXPECT_EQ(settings.SkyMaterial(), handler.Material()) << "none is ignored";

  handler.SetEnabled(false);
  game::SkyParameters other;
  other.material = VisualStage::MaterialOf("C");
  handler.Init(other);
  // The blue of the earlier copy is still there, so the material given while disabled was not
  // taken.
  EXPECT_EQ(settings.SkyMaterial()->GetColor().b, 0.4f) << "disabled, Init does nothing";
}

TEST(UnlockableVisualDataTest, KeepsItsLockProgressAndTheVariantInProgressUnderItsId) {
  VisualStage stage;
  stage.Write("Visuals/Snow", R"({"class": "UnlockableVisualData", "fields": {"ID": "snow", "IsLockedAtStart": true}})");
  // The reference is const, yet the setters below can be called through it: lock and progress are
  // kept in the save data under the visual's id and not in the loaded asset.
  const auto& snow = dynamic_cast<game::UnlockableVisualData&>(VisualStage::Store().Load("Visuals/Snow"));
  EXPECT_TRUE(snow.IsLocked());
  // The asset file gives no number of levels, so this is the default.
  EXPECT_EQ(snow.LevelsToUnlock(), 8);
  EXPECT_EQ(snow.Progress(), 0);
  EXPECT_EQ(game::UnlockableVisualData::CurrentSelectedID(), "-1");

  snow.SetLocked(false);
  snow.SetProgress(3);
  game::UnlockableVisualData::SetCurrentSelectedID("snow");
  EXPECT_EQ(game::SaveSystem::Load<std::string>("snow_locked", ""), "False");
  // The fallback differs from the expected value, here and in the two loads beside it, so a key
  // that was never written fails the check.
  EXPECT_EQ(game::SaveSystem::Load("PROGRESS_SELECTED_snow", -1), 3);
  EXPECT_EQ(game::SaveSystem::Load<std::string>("STATIC_Selected_ID_InProgress", ""), "snow");
  EXPECT_FALSE(snow.IsLocked());
}

// A handler of backgrounds, as a game would derive one.
class BackgroundHandler final : public game::VisualChangeHandlerBase<game::UnlockableVisualData> {
 public:
  // Takes the place of the list an asset would fill in, and has to be called before a selection is
  // asked for.
  void Use(std::vector<engine::Handle<game::UnlockableVisualData>> visuals) { Visuals = std::move(visuals); }
};

TEST(VisualChangeHandlerBaseTest, PicksUnlockedVisualsOnlyAndUnlockingPicksTheOpenedOne) {
  VisualStage stage;
  for (const char* id : {"one", "two", "three"}) {
    // Only "one" starts locked, which leaves "two" as the first visual that can be picked.
    stage.Write(std::string("Visuals/") + id, std::string(R"({"class": "UnlockableVisualData", "fields": {"ID": ")") + id +
                                                  R"(", "IsLockedAtStart": )" + (id == std::string("one") ? "true" : "false") + "}}");
  }
  const auto visual = [](const char* id) {
    // The checks compare pointers, so they rely on the store returning the same object each time a
    // path is loaded.
    return &dynamic_cast<game::UnlockableVisualData&>(VisualStage::Store().Load(std::string("Visuals/") + id));
  };
  BackgroundHandler handler;
  handler.Use({visual("one"), visual("two"), visual("three")});
  std::vector<std::string> chosen;
  // Records every announced choice in order, so the test can tell a refused or silent choice from
  // an announced one.
  auto token = handler.SelectedChanged.Add([&](game::UnlockableVisualData* const& v) { chosen.push_back(v->ID()); });

  // The fallback is only reported: the list of announced choices is still empty after this call
  // and the refused choice that follows it.
  EXPECT_EQ(handler.SelectedID(), "two") << "the first unlocked one while nothing is saved";
  handler.SetSelected(visual("one"));
  EXPECT_TRUE(chosen.empty()) << "a locked one is not chosen";
  handler.SetSelected(visual("three"));
  EXPECT_EQ(game::SaveSystem::Load<std::string>("Selected_Visual_ID", ""), "three");
  EXPECT_EQ(handler.Selected(), visual("three"));
  EXPECT_EQ(handler.AvailableVisuals().size(), 2u);

  bool stillLocked = false;
  // The callback is for a visual that stays locked, so the flag must remain false. Unlocking also
  // selects the visual, without a separate call.
  handler.Unlock(visual("one"), [&] { stillLocked = true; });
  EXPECT_FALSE(stillLocked);
  EXPECT_EQ(handler.Selected(), visual("one"));
  EXPECT_EQ(handler.AvailableVisuals().size(), 3u);
  // Exactly two announcements: the choice made by hand and the one made by unlocking. Neither the
  // fallback "two" nor the refused first try at "one" appears.
  EXPECT_THAT(chosen, testing::ElementsAre("three", "one"));
  token.Invoke();
}

}  // namespace
