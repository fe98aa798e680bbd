/*
 * Tests how a visual variant is chosen and how renderers are dressed in it. Each test first builds
 * a VisualStage, which opens a fresh save and writes the configs and assets, then changes the
 * variant through VisualManager and reads the outcome from the selection, the save, the
 * announcements or a renderer's material. The save holds a place in the cycle and not a name,
 * which is why repeated entries, places past the end and a start outside the cycle have cases of
 * their own.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/levels/visuals/MaterialByVisualVariant.h"
#include "game/levels/visuals/VisualManager.h"
#include "game/levels/visuals/VisualStage.h"
#include "game/persistence/SaveSystem.h"

namespace {

using game::VisualManager;
using gametest::VisualStage;
using testing::HasSubstr;

// Notes every announced variant.
struct Announcements {
  std::vector<game::VisualData*> seen;
  // The handler captures this, so the destructor has to unsubscribe it, or a later change of
  // variant would write into a dead object. The member seen is declared first and is therefore
  // ready before the handler can run.
  game::DisposeContainer token = VisualManager::OnChangeVisual.Add([this](game::VisualData* const& v) { seen.push_back(v); });
  ~Announcements() { token.Invoke(); }
};

// Places count from 0, so -1 can only mean that nothing is saved.
int Saved() { return game::SaveSystem::Load(VisualManager::Key, -1); }

struct NextCase {
  const char* name;
  const char* cycle;
  const char* start;
  int saved;  // -1: nothing saved
  const char* expected;
};

class NextVisualTest : public testing::TestWithParam<NextCase> {};

TEST_P(NextVisualTest, StepsThroughTheCycle) {
  const NextCase& c = GetParam();
  VisualStage stage(c.cycle, c.start);
  // Saved after the stage is built, because the stage opens the store this writes to.
  if (c.saved != -1) game::SaveSystem::Save(VisualManager::Key, c.saved);
  Announcements announcements;

  VisualManager::NextVisual();

  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual(c.expected));
  EXPECT_THAT(announcements.seen, testing::ElementsAre(VisualStage::Visual(c.expected)));
}

// The step goes to the place after the current one, wrapping at the end. With nothing saved the
// place comes from the start: B is place 1, so C follows. A start outside the cycle counts as
// place 0, so the step gives place 1, B. A saved 2 in a cycle of three gives 3, which wraps to 0,
// and this shows that the save wins over the start. A cycle of one returns to its only entry and
// still announces it.
INSTANTIATE_TEST_SUITE_P(
    Cycles, NextVisualTest,
    testing::Values(NextCase{"FreshStartsAfterTheStartingVariant", R"("Visuals/A", "Visuals/B", "Visuals/C")",
                             "Visuals/B", -1, "C"},
                    NextCase{"StartOutsideTheCycleGoesToEntryOne", R"("Visuals/A", "Visuals/B")", "Visuals/C", -1, "B"},
                    NextCase{"LastWrapsToTheFirst", R"("Visuals/A", "Visuals/B", "Visuals/C")", "Visuals/A", 2, "A"},
                    NextCase{"SingleVariantStays", R"("Visuals/A")", "Visuals/A", -1, "A"}),
    [](const testing::TestParamInfo<NextCase>& param) { return std::string(param.param.name); });

TEST(VisualManagerTest, FreshStoreReadsTheStartingVariantAndASetIsSavedAsItsPlace) {
  VisualStage stage(R"("Visuals/A", "Visuals/B", "Visuals/A")", "Visuals/C");
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("C"));
  Announcements announcements;

  VisualManager::SetSelectedVisual(VisualStage::Visual("A"));
  // The repeat is deliberate: the size check below expects a second announcement although the
  // selection does not change.
  VisualManager::SetSelectedVisual(VisualStage::Visual("A"));

  EXPECT_EQ(Saved(), 0) << "the first place of a variant listed twice";
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("A"));
  EXPECT_EQ(announcements.seen.size(), 2u) << "choosing the variant in force announces it again";
}

TEST(VisualManagerTest, AVariantOutsideTheCycleIsRefusedWithNothingSavedOrAnnounced) {
  VisualStage stage(R"("Visuals/A", "Visuals/B")");
  Announcements announcements;

  // The cast gives both list entries one type, without which the loop's initializer list cannot be
  // deduced. Null has to be refused with the same error, only without a name in the text.
  for (game::VisualData* outside : {VisualStage::Visual("C"), static_cast<game::VisualData*>(nullptr)}) {
    try {
      VisualManager::SetSelectedVisual(outside);
      ADD_FAILURE() << "accepted a variant outside the cycle";
    } catch (const std::invalid_argument& e) {
      EXPECT_THAT(e.what(), HasSubstr(" не задан в конфигах как используемый в игре!"));
      if (outside) {
        EXPECT_THAT(e.what(), HasSubstr("виузал C "));
      }
    }
  }
  EXPECT_FALSE(game::SaveSystem::HasKey(VisualManager::Key));
  EXPECT_TRUE(announcements.seen.empty());
}

TEST(VisualManagerTest, APlaceTheShortenedCycleNoLongerHasReadsAsTheStartingVariant) {
  VisualStage stage(R"("Visuals/A", "Visuals/B")", "Visuals/B");
  // A cycle of two has places 0 and 1, so 2 is the first one past its end.
  game::SaveSystem::Save(VisualManager::Key, 2);
  EXPECT_EQ(VisualManager::SelectedVisual(), VisualStage::Visual("B"));
}

TEST(MaterialByVisualVariantTest, EnabledRenderersWearTheVariantInForceAndFollowEachChange) {
  VisualStage stage;
  VisualManager::SetSelectedVisual(VisualStage::Visual("B"));
  auto& first = *stage.Spawn(VisualStage::DressedBody("first")).GetComponent<game::MaterialByVisualVariant>();
  auto& second = *stage.Spawn(VisualStage::DressedBody("second")).GetComponent<game::MaterialByVisualVariant>();
  std::vector<std::string> changed;
  auto firstToken = first.VisualChanged.Add([&] { changed.push_back("first"); });
  auto secondToken = second.VisualChanged.Add([&] { changed.push_back("second"); });
  EXPECT_EQ(first.AttachedRenderer()->GetMaterial(), VisualStage::MaterialOf("B"));

  VisualManager::SetSelectedVisual(VisualStage::Visual("C"));
  EXPECT_EQ(first.AttachedRenderer()->GetMaterial(), VisualStage::MaterialOf("C"));
  EXPECT_EQ(second.AttachedRenderer()->GetMaterial(), VisualStage::MaterialOf("C"));
  // Each component announces once per change, in the order in which they were spawned.
  EXPECT_THAT(changed, testing::ElementsAre("first", "second"));

  second.SetEnabled(false);
  VisualManager::SetSelectedVisual(VisualStage::Visual("A"));
  EXPECT_EQ(second.AttachedRenderer()->GetMaterial(), VisualStage::MaterialOf("C")) << "a disabled one keeps its dress";
  second.SetEnabled(true);
  EXPECT_EQ(second.AttachedRenderer()->GetMaterial(), VisualStage::MaterialOf("A")) << "and catches up when enabled";
}

TEST(MaterialByVisualVariantTest, AVariantWithoutAMaterialFailsNamingTheObjectAndLeavesTheRendererAlone) {
  VisualStage stage;
  auto& dressed = *stage.Spawn(VisualStage::DressedBody("Gunner", R"({"Visual": "Visuals/A", "Material": "materials/A"})"))
                       .GetComponent<game::MaterialByVisualVariant>();

  // UpdateVisual is called directly, so the variant in force stays A. The template has an entry
  // for A only; the lookup for B must fail before the renderer is touched, which leaves A's
  // material on it.
  const std::string failure = gametest::FailureOf([&] { dressed.UpdateVisual(VisualStage::Visual("B")); });

  EXPECT_THAT(failure, HasSubstr("Gunner"));
  EXPECT_THAT(failure, HasSubstr("Visuals/B"));
  EXPECT_EQ(dressed.AttachedRenderer()->GetMaterial(), VisualStage::MaterialOf("A"));
}

}  // namespace
