/*
 * Checks how instances travel between an ObjectPool and its users: made by Initialize or by a
 * take, shown by TakeItem, and given back by Hide. The probes' logs record the order of activation
 * and pool notifications, while the pool's idle list shows where an instance ended up. Initialize
 * has to come before TakeItem, and several tests call it again on the same pool to start their
 * next case.
 */
#include <functional>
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

// The pool is built on the stage's scene, so the stage must be declared before it; the pool is
// then also destroyed first.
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
    // With size 1 the take hands out the instance made here. With size 0 there is none, and
    // expandable lets TakeItem make one.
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
  // Taking again must return the same object, which shows that Hide made it available and that no
  // second one was created.
  EXPECT_EQ(&pool.TakeItem(), &item);
}

// This probe is added straight to a scene object, so no pool owns it. Hide must throw with the
// object's name in the message and leave it active.
TEST_F(PooledBehaviorTest, HideWithoutAPoolFailsAndLeavesTheObjectAlone) {
  auto& loose = stage.Scene().CreateObject("Loose").AddComponent<PooledProbe>();
  EXPECT_THAT([&] { loose.Hide(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("'Loose'")));
  EXPECT_TRUE(loose.gameObject().ActiveSelf());
}

// Plain callback lists: the first failing handler ends the notification and
// its exception reaches whoever switched the instance.
TEST_F(PooledBehaviorTest, FailingHandlerReachesTheCallerAndStopsTheRest) {
  struct Case {
    const char* name;
    // A pointer to the accessor lets one loop append handlers to either notification list.
    PooledBehavior::Notification& (PooledBehavior::*notification)();
    std::function<void(ObjectPool&, PooledBehavior&)> act;
  };
  const Case cases[] = {
      {"shown by TakeItem", &PooledBehavior::OnShowFromPool, [](ObjectPool& p, PooledBehavior&) { p.TakeItem(); }},
      {"hidden by Hide", &PooledBehavior::OnHideInPool,
       [](ObjectPool& p, PooledBehavior& item) {
         // The instance starts out hidden, so it is taken first; the failing hide is then the one
         // the test makes itself.
         EXPECT_EQ(&p.TakeItem(), &item);
         item.Hide();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pool.Initialize(&enemy, 1);
    // Handlers are added after Initialize because making the instance already raises the hide
    // notifications, and a throw there would escape the checked call.
    PooledBehavior& item = *pool.PooledObjects().front().Get();
    bool laterCalled = false;
    (item.*c.notification)().emplace_back([] { throw std::runtime_error("broken handler"); });
    (item.*c.notification)().emplace_back([&] { laterCalled = true; });
    EXPECT_THAT([&] { c.act(pool, item); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("broken handler")));
    EXPECT_FALSE(laterCalled);
  }
}

// An instance whose show handler sends it straight back: the take still hands
// it out, hidden; one made up front is idle once and shown again by the next
// take, a temporary goes as temporaries do.
TEST_F(PooledBehaviorTest, InstanceThatHidesItselfWhenShownGoesStraightBack) {
  stage.Write("Prefabs/Blink", R"({"template": {"name": "Blink", "components": [{"class": "SelfHidingProbe"}]}})");
  const engine::Template& blink = PoolStage::Prefab("Prefabs/Blink");
  const Log shownAndBack = {"enable", "show", "disable", "hide", "hideTarget"};

  pool.Initialize(&blink, 1);
  auto& item = dynamic_cast<PooledProbe&>(pool.TakeItem());
  EXPECT_FALSE(item.gameObject().ActiveSelf());
  ASSERT_EQ(pool.PooledObjects().size(), 1u);
  EXPECT_EQ(pool.PooledObjects().front().Get(), &item);
  // Drops the entries from creation and the first take, so the comparison below covers the second
  // take alone.
  item.log.clear();
  EXPECT_EQ(&pool.TakeItem(), &item);
  EXPECT_EQ(item.log, shownAndBack);
  // One entry, not two: the hide inside the take must not list the instance twice.
  EXPECT_EQ(pool.PooledObjects().size(), 1u);

  pool.Initialize(&blink, 0, true);
  auto& temporary = dynamic_cast<PooledProbe&>(pool.TakeItem());
  EXPECT_FALSE(temporary.gameObject().ActiveSelf());
  // Destruction is only queued here, so the reference can still be read. After the flush it
  // dangles, which is why a handle is taken first and checked instead.
  EXPECT_TRUE(temporary.gameObject().IsDestroyQueued());
  EXPECT_TRUE(pool.PooledObjects().empty());
  engine::Handle<PooledBehavior> gone = &temporary;
  stage.world.FlushDestroyed();
  EXPECT_EQ(gone.Get(), nullptr);
  EXPECT_EQ(pool.AllObjectsCount(), 1u);
}

}  // namespace
