/*
 * Loads the squad prefab from the real assets and compares what it spawns with the data it is
 * built from. A new save file is opened and the store is pointed at the assets before the world
 * exists, since the squad's size comes from the shop item's current upgrade. One tick then fills
 * the squad, and the merge configuration is checked level by level.
 */
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/economy/ShopItem.h"
#include "game/economy/SquadCount.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/MergeConfig.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadPositions.h"
#include "support/TempDir.h"

namespace {

// The shipped squad over a save of its own starts with the first squad size, each member of
// level 0 on its slot, and every merge level's character is of its own level.
TEST(ShippedSquad, StartsWithTheFirstSquadSizeOfLevelZeroCharacters) {
  test::TempDir dir;
  engine::OpenPlatformStore(dir / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  engine::ResourceStore& store = engine::ResourceStore::Main();
  store.Reset(SE_ASSETS_DIR);
  {
    // The inner scope destroys the world and its objects before the store is reset below.
    engine::ManualClock clock;
    engine::World world{clock};
    const auto& prefab = dynamic_cast<const engine::Template&>(store.Load("Prefabs/Squad/Squad"));
    game::Squad& squad = *engine::Instantiate(prefab, world.ActiveScene()).GetComponent<game::Squad>();
    clock.Advance(0.02);
    world.Tick();
    auto& size = dynamic_cast<game::ShopItem&>(store.Load("Shop/SquadSize"));
    const int count = dynamic_cast<const game::SquadCount&>(*size.CurrentUpgrade()).Count;
    // With no members the loop below would check nothing and still pass.
    ASSERT_GT(count, 0);
    ASSERT_EQ(squad.Joiners().size(), static_cast<std::size_t>(count));
    for (const auto& member : squad.Joiners()) {
      EXPECT_EQ(member->LevelIndex(), 0);
      EXPECT_EQ(member->transform().Position(), game::SquadPositions::GetWorldPosition(*member));
    }
    const game::MergeConfig& config = game::MergeConfig::Instance();
    ASSERT_GE(config.Levels.size(), 2u);
    for (std::size_t level = 0; level < config.Levels.size(); ++level) {
      const auto* joiner = config.Levels[level].Prefab->Root().GetComponent<game::SquadJoiner>();
      ASSERT_NE(joiner, nullptr) << level;
      EXPECT_EQ(joiner->LevelIndex(), static_cast<int>(level));
      // The last level has no level to merge into, so its count isn't checked.
      if (level + 1 < config.Levels.size()) {
        EXPECT_GE(config.Levels[level].CountsForNextLevel, 1) << level;
      }
    }
  }
  store.Reset(SE_ASSETS_DIR);
}

}  // namespace
