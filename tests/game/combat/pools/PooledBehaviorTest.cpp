#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/pools/ObjectPool.h"
#include "game/combat/pools/PoolProbes.h"
#include "game/combat/pools/PoolStage.h"

namespace {

using game::ObjectPool;
using game::PooledBehavior;
using gametest::PooledProbe;
using gametest::PoolStage;
using Log = std::vector<std::string>;

struct PooledBehaviorTest : ::testing::Test {
  PoolStage stage;
  ObjectPool pool{stage.Scene()};
  const engine::Template& enemy = PoolStage::Prefab("Prefabs/Enemy");
};

TEST_F(PooledBehaviorTest, NotificationsFollowTheSwitchInTheirOrder) {
  // Made active, hidden at once; taken; hidden again. A temporary made by the take itself sees the same.
  const Log expected = {"enable", "disable", "hide", "hideTarget", "enable", "show", "disable", "hide", "hideTarget"};
  struct Case {
    const char* name;
    int size;
    bool expandable;
  };
  const Case cases[] = {
      {"made up front", 1, false},
      {"temporary", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pool.Initialize(&enemy, c.size, c.expandable);
    auto& item = dynamic_cast<PooledProbe&>(pool.TakeItem());
    item.Hide();
    EXPECT_EQ(item.log, expected);
  }
}

TEST_F(PooledBehaviorTest, HideGivesTheObjectBackToItsPool) {
  pool.Initialize(&enemy, 1);
  PooledBehavior& item = pool.TakeItem();
  item.Hide();
  EXPECT_FALSE(item.gameObject().ActiveSelf());
  ASSERT_EQ(pool.PooledObjects().size(), 1u);
  EXPECT_EQ(pool.PooledObjects().front().Get(), &item);
  EXPECT_EQ(&pool.TakeItem(), &item);
}

TEST_F(PooledBehaviorTest, HideWithoutAPoolFailsAndLeavesTheObjectAlone) {
  auto& loose = stage.Scene().CreateObject("Loose").AddComponent<PooledProbe>();
  EXPECT_THAT([&] { loose.Hide(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("'Loose'")));
  EXPECT_TRUE(loose.gameObject().ActiveSelf());
}

TEST_F(PooledBehaviorTest, FailingHandlerLeavesTheOthersAndTheTakeToGoOn) {
  pool.Initialize(&enemy, 1);
  auto& item = dynamic_cast<PooledProbe&>(*pool.PooledObjects().front().Get());
  item.OnShowFromPool().emplace_front([] { throw std::runtime_error("broken handler"); });
  EXPECT_EQ(&pool.TakeItem(), &item);
  EXPECT_EQ(item.log.back(), "show");
}

}  // namespace
