/*
 * Checks that content which fails to load leaves nothing half-done behind. One test watches the
 * store's count of files read to tell what was cached and what was read again; the other tries to
 * replace a running scene with a broken one and expects the old scene to remain.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FileSceneSource.h"
#include "engine/scene/World.h"

namespace {

using contenttest::ContentFixture;
using contenttest::Tuning;

TEST(AllOrNothing, TheStoreKeepsNothingOfARefusedFile) {
  ContentFixture fixture;
  fixture.Write("Palettes/Warm", R"({"class": "Palette"})");
  fixture.Write("Fast", R"({"class": "Tuning", "fields": {"palette": "Palettes/Warm", "level": "high"}})");

  EXPECT_THROW(fixture.store.Load("Fast"), engine::ContentError);
  // Fast and the palette it refers to were both read, although only Fast is at fault.
  EXPECT_EQ(fixture.store.FilesRead(), 2);
  std::string why;
  EXPECT_EQ(fixture.store.TryLoad("Fast", &why), nullptr);
  EXPECT_EQ(fixture.store.FilesRead(), 3) << "the refused file is read again; its good dependency is not";
  EXPECT_NE(why.find("/fields/level"), std::string::npos) << why;

  fixture.Write("Fast", R"({"class": "Tuning", "fields": {"palette": "Palettes/Warm", "level": 3}})");
  auto& fast = dynamic_cast<Tuning&>(fixture.store.Load("Fast"));
  EXPECT_EQ(fast.level, 3);
  EXPECT_EQ(fast.Path(), "Fast");
  // The same address shows that the second load returned the cached asset.
  EXPECT_EQ(&fixture.store.Load("Fast"), &fast);
  EXPECT_EQ(fixture.store.FilesRead(), 4) << "loaded once, then cached";
}

TEST(AllOrNothing, ASceneRefusedInPrepareLeavesTheWorldAsItWas) {
  ContentFixture fixture;
  fixture.Write("scenes/Good", R"({"objects": [{"name": "Keeper", "components": [{"class": "Link"}]}]})");
  // The first object is valid and the fault sits in the second, so a loader that built objects as
  // it read would already have added Fine.
  fixture.Write("scenes/Bad", R"({"objects": [{"name": "Fine"}, {"name": "Broken", "components": [{"class": "Link", "fields": {"peer": "none"}}]}]})");
  engine::ManualClock clock;
  engine::World world(clock);
  world.SetSceneSource(std::make_unique<engine::FileSceneSource>(fixture.store));
  world.LoadScene("Good");
  auto* keeper = world.ActiveScene().Find("Keeper");
  ASSERT_NE(keeper, nullptr);

  EXPECT_THROW(world.LoadScene("Bad"), engine::ContentError);
  EXPECT_EQ(world.ActiveScene().Name(), "Good");
  ASSERT_EQ(world.ActiveScene().Roots().size(), 1u);
  // Comparing addresses proves that the original object survived, not an equal one built again.
  EXPECT_EQ(world.ActiveScene().Roots()[0].get(), keeper);
  EXPECT_TRUE(keeper->GetComponent<contenttest::Link>()->IsActiveAndEnabled());
}

}  // namespace
