/*
 * Drives one ObjectPool directly through the round of its instances. Initialize makes hidden
 * copies of a template or adopts given objects; TakeItem activates the instance idle longest, and
 * ReturnObject or the instance's own Hide puts it at the back of the queue. A dry pool copies its
 * template if it may expand and otherwise throws. Destruction is only queued, so tests call
 * FlushDestroyed and then ask a Handle, which turns null with its object, where a raw pointer
 * would dangle.
 */
#include <functional>
#include <optional>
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
using testing::StrEq;
using testing::ThrowsMessage;

struct ObjectPoolTest : ::testing::Test {
  PoolStage stage;
  // Built on the stage's scene, so it must be declared after `stage`, which also makes it go
  // first.
  ObjectPool pool{stage.Scene()};
  const engine::Template& enemy = PoolStage::Prefab("Prefabs/Enemy");

  std::vector<PooledBehavior*> Idle() const {
    std::vector<PooledBehavior*> idle;
    for (const auto& handle : pool.PooledObjects()) idle.push_back(handle.Get());
    return idle;
  }
};

TEST_F(ObjectPoolTest, MakesHiddenCopiesNamedExactlyLikeTheTemplate) {
  pool.Initialize(&enemy, 2);
  ASSERT_EQ(pool.PooledObjects().size(), 2u);
  // Two roots and no third: the template itself is not an object of the scene.
  EXPECT_EQ(stage.Scene().Roots().size(), 2u);
  for (PooledBehavior* item : Idle()) {
    EXPECT_EQ(item->gameObject().Name(), "Enemy");
    EXPECT_FALSE(item->gameObject().ActiveSelf());
    EXPECT_EQ(item->OwnedPool(), &pool);
    EXPECT_EQ(item->gameObject().GetScene(), &stage.Scene());
  }
  EXPECT_EQ(pool.Prefab(), &enemy);
  // The default here; MonoPool's own default is to expand.
  EXPECT_FALSE(pool.IsExpandable());
}

TEST_F(ObjectPoolTest, ExpandablePoolLendsTemporariesAndDestroysThemWhenTheyComeBack) {
  pool.Initialize(&enemy, 3, true);
  std::vector<PooledBehavior*> taken;
  for (int i = 0; i < 5; ++i) taken.push_back(&pool.TakeItem());
  // Three made by Initialize and two temporaries made on demand.
  EXPECT_EQ(pool.AllObjectsCount(), 5u);
  EXPECT_TRUE(pool.PooledObjects().empty());
  for (PooledBehavior* item : taken) EXPECT_TRUE(item->gameObject().ActiveInHierarchy());

  std::vector<engine::Handle<PooledBehavior>> handles(taken.begin(), taken.end());
  for (PooledBehavior* item : taken) pool.ReturnObject(item);
  stage.world.FlushDestroyed();

  // Compares addresses only; the last two pointers in `taken` are dead by now.
  EXPECT_EQ(Idle(), std::vector<PooledBehavior*>(taken.begin(), taken.begin() + 3));
  EXPECT_FALSE(handles[3]);
  EXPECT_FALSE(handles[4]);
  EXPECT_EQ(pool.AllObjectsCount(), 5u) << "destroyed temporaries stay counted";
}

TEST_F(ObjectPoolTest, DryPoolThatCannotGrowRefusesToGive) {
  struct Case {
    const char* name;
    bool expandable;
    bool withTemplate;
    const char* failure;
  };
  const Case cases[] = {
      {"not expandable", false, true, "Pool empty"},
      {"expandable without template", true, false, "prefab null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pool.Initialize(c.withTemplate ? &enemy : nullptr, 0, c.expandable);
    EXPECT_THAT([&] { pool.TakeItem(); }, ThrowsMessage<std::runtime_error>(StrEq(c.failure)));
    // A live object to begin with, so the null below must have been written by TryTakeItem.
    PooledBehavior* item = &stage.Scene().CreateObject("Stray").AddComponent<PooledProbe>();
    EXPECT_FALSE(pool.TryTakeItem(item));
    EXPECT_EQ(item, nullptr);
  }
}

TEST_F(ObjectPoolTest, HandsOutTheOldestReturnedFirst) {
  pool.Initialize(&enemy, 2);
  PooledBehavior& a = pool.TakeItem();
  PooledBehavior& b = pool.TakeItem();
  pool.ReturnObject(&a);
  pool.ReturnObject(&b);
  EXPECT_EQ(&pool.TakeItem(), &a);
  EXPECT_EQ(&pool.TakeItem(), &b);
}

TEST_F(ObjectPoolTest, KeepsHandingOutAcrossManyTurnsWithoutLosingOrder) {
  pool.Initialize(&enemy, 3);
  std::vector<PooledBehavior*> order = Idle();
  for (int turn = 0; turn < 50; ++turn) {
    PooledBehavior& item = pool.TakeItem();
    // Each item goes to the back, so the three take turns: turn 4 expects order[1].
    ASSERT_EQ(&item, order[static_cast<std::size_t>(turn) % 3]) << "turn " << turn;
    pool.ReturnObject(&item);
  }
  EXPECT_EQ(pool.PooledObjects().size(), 3u);
}

TEST_F(ObjectPoolTest, DestroyedInstanceIsNeverHandedOutAgain) {
  struct Case {
    const char* name;
    // Destroys the oldest instance of the pool some way.
    std::function<void(ObjectPool&, engine::World&)> destroyOne;
  };
  const Case cases[] = {
      {"destroyed while idle",
       [](ObjectPool& p, engine::World& world) {
         PooledBehavior* item = p.PooledObjects().front().Get();
         engine::Destroy(item->gameObject());
         world.FlushDestroyed();
       }},
      {"destruction queued while idle",
       [](ObjectPool& p, engine::World&) {
         PooledBehavior* item = p.PooledObjects().front().Get();
         // Not flushed: the object still exists, and the pool must notice that it is doomed.
         engine::Destroy(item->gameObject());
       }},
      {"destruction queued while in use, then returned",
       [](ObjectPool& p, engine::World&) {
         PooledBehavior& item = p.TakeItem();
         engine::Destroy(item.gameObject());
         p.ReturnObject(&item);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pool.Initialize(&enemy, 2);
    // Each case destroys the front one of two, so the back one must be next.
    PooledBehavior* survivor = pool.PooledObjects().back().Get();
    c.destroyOne(pool, stage.world);
    EXPECT_EQ(&pool.TakeItem(), survivor);
    PooledBehavior* more = nullptr;
    // The pool cannot expand, so false means that nothing usable is idle.
    EXPECT_FALSE(pool.TryTakeItem(more)) << "the destroyed instance came out again";
    // Carries out what a case left queued before the next one begins.
    stage.world.FlushDestroyed();
  }
}

TEST_F(ObjectPoolTest, InstanceNamedUnlikeTheTemplateIsDestroyedOnReturn) {
  pool.Initialize(&enemy, 1);
  PooledBehavior& item = pool.TakeItem();
  // On return the pool compares the name with its template's; one that differs is taken for a
  // stranger and destroyed instead of kept.
  item.gameObject().SetName("Enemy (Clone)");
  engine::Handle<PooledBehavior> handle(&item);
  pool.ReturnObject(&item);
  EXPECT_FALSE(item.gameObject().ActiveSelf());
  EXPECT_TRUE(pool.PooledObjects().empty());
  stage.world.FlushDestroyed();
  EXPECT_FALSE(handle);
}

TEST_F(ObjectPoolTest, ReinitialisingDestroysEveryEarlierInstanceIdleOrInUse) {
  pool.Initialize(&enemy, 3);
  std::vector<engine::Handle<PooledBehavior>> earlier;
  for (PooledBehavior* item : Idle()) earlier.emplace_back(item);
  // Leaves one instance in use and two idle; both sorts must go.
  pool.TakeItem();

  pool.Initialize(&enemy, 1);
  stage.world.FlushDestroyed();
  for (const auto& handle : earlier) EXPECT_FALSE(handle);
  EXPECT_EQ(pool.AllObjectsCount(), 1u);
  EXPECT_EQ(stage.Scene().Roots().size(), 1u);
  EXPECT_EQ(pool.TakeItem().OwnedPool(), &pool);
}

TEST_F(ObjectPoolTest, AdoptsInstancesInOrderAndTakesThemBackWithoutATemplate) {
  std::vector<PooledBehavior*> instances;
  for (const char* name : {"First", "Second"}) {
    // Names of their own do no harm here: without a template there is nothing to compare them
    // with.
    instances.push_back(&stage.Scene().CreateObject(name).AddComponent<PooledProbe>());
  }
  pool.Initialize(instances, nullptr, true);
  EXPECT_FALSE(pool.IsExpandable()) << "nothing to expand from";
  // Counts the copies the pool makes; adopted objects are not among them.
  EXPECT_EQ(pool.AllObjectsCount(), 0u);
  EXPECT_EQ(Idle(), instances);
  for (PooledBehavior* item : instances) {
    EXPECT_FALSE(item->gameObject().ActiveSelf());
    EXPECT_EQ(item->OwnedPool(), &pool);
  }

  PooledBehavior& first = pool.TakeItem();
  EXPECT_EQ(&first, instances[0]);
  first.Hide();
  // Would remove the instance if its return had queued a destruction.
  stage.world.FlushDestroyed();
  EXPECT_EQ(Idle(), (std::vector<PooledBehavior*>{instances[1], instances[0]}));
}

TEST_F(ObjectPoolTest, RefusesATemplateWithNothingPoolableBeforeCopyingAnything) {
  const engine::Template& rock = PoolStage::Prefab("Prefabs/Rock");
  EXPECT_THAT([&] { pool.Initialize(&rock, 2); },
              ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Prefabs/Rock")));
  // The template is checked before the first copy, so a refusal leaves no half-filled pool behind.
  EXPECT_TRUE(stage.Scene().Roots().empty());
}

TEST_F(ObjectPoolTest, InstancesOutlivingTheirPoolLoseIt) {
  // An optional lets the pool die in mid-test while the scene and the instances live on.
  std::optional<ObjectPool> shortLived(std::in_place, stage.Scene());
  shortLived->Initialize(&enemy, 2);
  PooledBehavior& inUse = shortLived->TakeItem();
  PooledBehavior* idle = shortLived->PooledObjects().front().Get();
  shortLived.reset();
  EXPECT_EQ(inUse.OwnedPool(), nullptr);
  EXPECT_EQ(idle->OwnedPool(), nullptr);
  // Hide goes back through the pool; with none left it refuses.
  EXPECT_THROW(inUse.Hide(), std::logic_error);
}

}  // namespace
