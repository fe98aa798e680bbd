/*
 * Checks how pools described in scene files are filled and then found again. On each object a
 * MonoPool fills a pool from its template, and a GlobalPool enters that pool in a registry while
 * it is enabled. TakePool asks the registry by kind, with or without a template, and throws when
 * nothing fits; given a scene instead, it can also find a pool that was never registered. Tests
 * compare its answer with PoolOn, which goes through the object's own MonoPool.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/combat/pools/GlobalPool.h"
#include "game/combat/pools/MonoPool.h"
#include "game/combat/pools/ObjectPool.h"
#include "game/combat/pools/PoolProbes.h"
#include "game/combat/pools/PoolStage.h"

namespace {

using game::GlobalPool;
using game::MonoPool;
using game::ObjectPool;
using gametest::OtherKindProbe;
using gametest::PooledBossProbe;
using gametest::PooledProbe;
using gametest::PoolStage;
using testing::StrEq;
using testing::ThrowsMessage;

// Two pools of one template make the order of the registry matter. The boss pool is empty, so it
// can be matched only by its template, not by an instance.
constexpr const char* kArena = R"({"objects": [
  {"name": "EnemyPool", "components": [
    {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Enemy", "Size": 3}}, {"class": "GlobalPool"}]},
  {"name": "SpareEnemyPool", "components": [
    {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Enemy", "Size": 1, "IsAutoExpandable": false}},
    {"class": "GlobalPool"}]},
  {"name": "BossPool", "components": [
    {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Boss", "Size": 0}}, {"class": "GlobalPool"}]}
]})";

struct GlobalPoolTest : ::testing::Test {
  PoolStage stage;
  // Both belong to the store and are gone after its Reset, so a test that resets it must not use
  // them afterwards.
  const engine::Template& enemy = PoolStage::Prefab("Prefabs/Enemy");
  const engine::Template& boss = PoolStage::Prefab("Prefabs/Boss");

  void SetUp() override {
    stage.Write("scenes/Arena", kArena);
    stage.Write("scenes/Empty", R"({"objects": []})");
  }

  // Keeps clear of the registry under test. The object must exist and carry a MonoPool.
  ObjectPool* PoolOn(const char* object) {
    return stage.Scene().Find(object)->GetComponent<MonoPool>()->Pool();
  }
};

TEST_F(GlobalPoolTest, MonoPoolFillsItsPoolWhenCreated) {
  stage.world.LoadScene("Arena");
  ObjectPool& pool = *PoolOn("EnemyPool");
  EXPECT_EQ(pool.Prefab(), &enemy);
  EXPECT_EQ(pool.PooledObjects().size(), 3u);
  EXPECT_TRUE(pool.IsExpandable()) << "IsAutoExpandable defaults to true";
  EXPECT_FALSE(PoolOn("SpareEnemyPool")->IsExpandable());
  for (const auto& handle : pool.PooledObjects()) {
    EXPECT_EQ(handle->gameObject().Name(), "Enemy");
    EXPECT_FALSE(handle->gameObject().ActiveSelf());
    EXPECT_EQ(handle->gameObject().Parent(), nullptr) << "instances are roots of the pool's scene";
  }
}

TEST_F(GlobalPoolTest, TakePoolFindsTheFirstEnabledPoolOfTheTemplateAndKind) {
  stage.world.LoadScene("Arena");
  EXPECT_EQ(&GlobalPool::TakePool<PooledProbe>(enemy), PoolOn("EnemyPool"));
  EXPECT_EQ(&GlobalPool::TakePool<PooledBossProbe>(boss), PoolOn("BossPool"));
  EXPECT_EQ(&GlobalPool::TakePool<PooledProbe>(boss), PoolOn("BossPool")) << "a boss is a kind of probe";
  EXPECT_EQ(&GlobalPool::TakePool<PooledProbe>(), PoolOn("EnemyPool"));
  EXPECT_EQ(&GlobalPool::TakePool<PooledBossProbe>(), PoolOn("BossPool"));

  const auto notFound = ThrowsMessage<std::runtime_error>(StrEq("pool not found"));
  // The template is pooled, but what it makes is no boss: template and kind must both fit.
  EXPECT_THAT([&] { GlobalPool::TakePool<PooledBossProbe>(enemy); }, notFound);
  EXPECT_THAT([&] { GlobalPool::TakePool<OtherKindProbe>(); }, notFound);
  stage.Write("Prefabs/Stranger", R"({"template": {"name": "Enemy", "components": [{"class": "PooledProbe"}]}})");
  EXPECT_THAT([&] { GlobalPool::TakePool<PooledProbe>(PoolStage::Prefab("Prefabs/Stranger")); }, notFound)
      << "the template object itself must match, not its name";
}

TEST_F(GlobalPoolTest, RegistryKeepsTheOrderOfEnabling) {
  stage.world.LoadScene("Arena");
  auto& first = *stage.Scene().Find("EnemyPool")->GetComponent<GlobalPool>();
  // Leaves the registry at once, so the next pool of the template takes over.
  first.SetEnabled(false);
  EXPECT_EQ(&GlobalPool::TakePool<PooledProbe>(enemy), PoolOn("SpareEnemyPool"));
  first.SetEnabled(true);
  EXPECT_EQ(&GlobalPool::TakePool<PooledProbe>(enemy), PoolOn("SpareEnemyPool")) << "enabled again, now last";
}

TEST_F(GlobalPoolTest, RegistryIsClearedWithItsScene) {
  stage.world.LoadScene("Arena");
  stage.world.LoadScene("Empty");
  EXPECT_THAT([&] { GlobalPool::TakePool<PooledProbe>(enemy); },
              ThrowsMessage<std::runtime_error>(StrEq("pool not found")));
  // The overload for a scene fails with a text of its own, matched here in full.
  EXPECT_THAT([&] { GlobalPool::TakePool(stage.Scene()); },
              ThrowsMessage<std::runtime_error>(StrEq("на сцене нету не одного Object Pool")));
}

TEST_F(GlobalPoolTest, TakePoolWithoutTemplateFallsBackOnASearchOfTheScene) {
  stage.world.LoadScene("Arena");
  EXPECT_EQ(GlobalPool::TakePool(stage.Scene()), PoolOn("EnemyPool"));

  // A disabled GlobalPool does not register, yet the search of the scene still finds it.
  stage.Write("scenes/Dormant", R"({"objects": [{"name": "Off", "components": [
    {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Enemy", "Size": 1}},
    {"class": "GlobalPool", "enabled": false}]}]})");
  stage.world.LoadScene("Dormant");
  EXPECT_EQ(GlobalPool::TakePool(stage.Scene()), PoolOn("Off"));
  EXPECT_THROW(GlobalPool::TakePool<PooledProbe>(enemy), std::runtime_error) << "found, not registered";
}

TEST_F(GlobalPoolTest, GlobalPoolWithoutMonoPoolYieldsNoPool) {
  stage.Write("scenes/Bare", R"({"objects": [
    {"name": "Lonely", "components": [{"class": "GlobalPool"}]},
    {"name": "EnemyPool", "components": [
      {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Enemy", "Size": 1}}, {"class": "GlobalPool"}]}]})");
  stage.world.LoadScene("Bare");
  // This overload settles on the first GlobalPool even though it has no pool to give, so a caller
  // has to expect null. The lookup by kind passes it by.
  EXPECT_EQ(GlobalPool::TakePool(stage.Scene()), nullptr);
  EXPECT_EQ(&GlobalPool::TakePool<PooledProbe>(enemy), PoolOn("EnemyPool"));
}

// The store dropping a pool's template (a reload) leaves the pool without
// one: nothing is copied from freed memory, lookups by kind pass it by, and
// what it already made still goes round.
TEST_F(GlobalPoolTest, PoolWhoseTemplateIsDestroyedCopiesNothingAndIsPassedBy) {
  stage.world.LoadScene("Arena");
  ObjectPool& pool = *PoolOn("EnemyPool");
  // Empties the pool, so that the next TakeItem has to make a copy. An idle instance would be
  // handed out even without a template.
  game::PooledBehavior* taken[3] = {&pool.TakeItem(), &pool.TakeItem(), &pool.TakeItem()};
  PoolStage::Store().Reset(stage.assets.Path());
  EXPECT_EQ(pool.Prefab(), nullptr);
  EXPECT_EQ(pool.PrefabBehavior(), nullptr);
  EXPECT_EQ(PoolOn("EnemyPool")->Prefab(), nullptr);
  // The pool is still expandable, hence this message and not "Pool empty".
  EXPECT_THAT([&] { pool.TakeItem(); }, ThrowsMessage<std::runtime_error>(StrEq("prefab null")));
  EXPECT_THAT([] { GlobalPool::TakePool<PooledProbe>(); }, ThrowsMessage<std::runtime_error>(StrEq("pool not found")));
  pool.ReturnObject(taken[1]);
  EXPECT_EQ(&pool.TakeItem(), taken[1]);
}

}  // namespace
