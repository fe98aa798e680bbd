/*
 * Plays an enemy's whole life: taken from a pool, striking or following a target, killed, turned
 * into a ragdoll, sunk and pooled again. The tests share a fixture that fills a pool from a JSON
 * template and reaches into the enemy's visual and hips. Simulated time moves only through Frames
 * and Seconds, so the expected hit points and poses depend on the delays and speeds in the
 * template and the stage's config. The last test uses the shipped pools in a world of its own.
 */
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/RepulsionDamagableEffect.h"
#include "game/combat/ai/AIFollowPlayer.h"
#include "game/combat/ai/AIMoveToStartPoint.h"
#include "game/combat/enemies/CloseCombatEnemy.h"
#include "game/combat/enemies/Enemy.h"
#include "game/combat/enemies/EnemyStage.h"
#include "game/combat/enemies/Ragdoll.h"
#include "game/combat/pools/MonoPool.h"
#include "game/combat/pools/ObjectPool.h"
#include "game/levels/LevelManager.h"

namespace gametest {
namespace {

struct Enemies : testing::Test, EnemyStage {
  // The world belongs to a base class, so it exists before this member is built and outlives it.
  game::ObjectPool pool{world.ActiveScene()};

  // Fills the pool with a single enemy and takes it, so a later TakeItem can return the same one
  // once it is back. The cast relies on the template's root carrying an Enemy.
  game::Enemy& Take(const std::string& meleeFields = R"({"_damage": 3, "_rangeToAttack": 1.5})") {
    pool.Initialize(&Prefab(EnemyJson(meleeFields)), 1);
    return static_cast<game::Enemy&>(pool.TakeItem());
  }
  static game::Damageable& Health(const game::Enemy& enemy) { return *enemy.Damagable(); }
  static engine::GameObject& Visual(const game::Enemy& enemy) { return *enemy.gameObject().Find("Visual"); }
  static engine::GameObject& Hips(const game::Enemy& enemy) { return *enemy.gameObject().Find("Visual/Hips"); }
  static game::Ragdoll& RagdollOf(const game::Enemy& enemy) { return *Visual(enemy).GetComponent<game::Ragdoll>(); }
};

// The blow is measured to the target's collider surface, not its centre: with a range of 1.5,
// a centre 3 away is reached when the surface is 1.4 away and not when it is 1.6 away.
struct RangeCase {
  const char* name;
  float radius;
  int expectedHp;
};

// Both cases put the target's centre 3 away; 3 - 1.6 = 1.4 is within the range of 1.5, while 3 -
// 1.4 = 1.6 is not.
class MeleeRange : public Enemies, public testing::WithParamInterface<RangeCase> {};

TEST_P(MeleeRange, ReachesTheClosestPointOfTheTargetsCollider) {
  game::Damageable& target = Member({3, 0, 0}, GetParam().radius, /*isPlayer=*/true);
  Take();
  Seconds(0.5);
  // 97 is 100 less one blow of 3, so exactly one blow may land in the half second.
  EXPECT_EQ(target.HP(), GetParam().expectedHp);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeleeRange,
                         testing::Values(RangeCase{"SurfaceInside", 1.6f, 97}, RangeCase{"SurfaceOutside", 1.4f, 100}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Enemies, FirstBlowComesNoEarlierThanTheDelayAndADeadEnemyNeverStrikes) {
  game::Damageable& target = Member({1, 0, 0}, 0.5f, true);
  game::Enemy& enemy = Take(R"({"_damage": 3, "_rangeToAttack": 1.5, "_delayBetweenAttack": 1})");
  // Stops one step short of the 1 s delay, so the next frame is the first that may strike.
  Seconds(1.0 - Step());
  EXPECT_EQ(target.HP(), 100);
  Frames(1);
  EXPECT_EQ(target.HP(), 97);
  Health(enemy).Kill();
  // Long enough for three more blows at one per second, had the enemy lived.
  Seconds(3);
  EXPECT_EQ(target.HP(), 97);
}

// Rising from -2 to 0 at speed 1 takes 2 s. The kill comes at 0.3 s, and the further 1.8 s bring
// the total to 2.1 s, just past the end.
TEST_F(Enemies, AnEnemyKilledDuringTheRiseStillFinishesItAndNeverStrikes) {
  game::Damageable& target = Member({0.5f, 0, 0}, 0.5f, true);
  game::Enemy& enemy = Take();
  auto& rise = *enemy.gameObject().GetComponent<game::AIMoveToStartPoint>();
  enemy.transform().SetPosition({0, -2, 0});
  rise.StartMoveTo({0, 0, 0});
  Seconds(0.3);  // before the first blow is due
  Health(enemy).Kill();
  EXPECT_TRUE(rise.IsMoving());
  EXPECT_GT(enemy.transform().Position().y, -2.0f);
  Seconds(1.8);
  EXPECT_FALSE(rise.IsMoving());
  EXPECT_NEAR(enemy.transform().Position().y, 0.0f, 1e-4f);
  EXPECT_EQ(target.HP(), 100);
}

TEST_F(Enemies, TheCorpseSinksOnlyOnceTheRagdollHasSlowedDown) {
  game::Enemy& enemy = Take();
  // The push is given before the kill and shows up as the ragdoll's speed afterwards. With gravity
  // off on the hips, it stays at 3.
  enemy.gameObject().GetComponent<game::RepulsionDamagableEffect>()->AddPunchForce({3, 0, 0});
  Health(enemy).Kill();
  engine::Rigidbody& center = *RagdollOf(enemy).CenterBody();
  Seconds(0.1);
  EXPECT_NEAR(glm::length(center.Velocity()), 3.0f, 1e-3f);
  // Past the corpse time of 2 s, still tumbling: it lies where it is.
  Seconds(3);
  EXPECT_FLOAT_EQ(Visual(enemy).transform().Position().y, 0.1f);
  // 0.05 is under the config's _minVelocity of 0.1, so the corpse may now sink; at a speed of 3 it
  // had to stay.
  center.SetVelocity({0.05f, 0, 0});
  Seconds(0.2);
  EXPECT_LT(Visual(enemy).transform().Position().y, 0.1f);
  // Sunk in 0.5 s: back in the pool.
  Seconds(0.5);
  EXPECT_FALSE(enemy.gameObject().ActiveSelf());
  EXPECT_EQ(pool.PooledObjects().size(), 1u);
}

TEST_F(Enemies, ReuseFromThePoolRestoresPoseMaterialColliderAndHealth) {
  game::Enemy& enemy = Take();
  auto& renderer = *Hips(enemy).GetComponent<engine::MeshRenderer>();
  auto& main = *enemy.gameObject().GetComponent<engine::Collider>();
  // Kept as a pointer, so the later check asks for the very same material and not an equal one.
  const engine::Material* alive = renderer.GetMaterial();
  // Position and rotation are copied by value because the ragdoll is about to move the hips.
  const glm::vec3 hipAt = Hips(enemy).transform().LocalPosition();
  const glm::quat hipTurn = Hips(enemy).transform().LocalRotation();
  enemy.gameObject().GetComponent<game::RepulsionDamagableEffect>()->AddPunchForce({0, 0, 2});
  // The damage equals the enemy's full 10 hit points, so this blow kills.
  Health(enemy).DealDamage(10, game::DamageableTeam::Player, {});
  EXPECT_NE(renderer.GetMaterial(), alive);
  EXPECT_FALSE(main.Enabled());
  EXPECT_TRUE(RagdollOf(enemy).IsRagdollActive());
  // The spin turns the hips as well, so that the rotation also has something to restore.
  RagdollOf(enemy).CenterBody()->SetAngularVelocity({0, 3, 0});
  Seconds(1);
  // A corpse that keeps moving never sinks, so it is stopped by hand. The 3 s that follow bring
  // the time since death to 4 s, past the 2 s corpse time and the half second of sinking.
  RagdollOf(enemy).CenterBody()->SetVelocity({0, 0, 0});
  RagdollOf(enemy).CenterBody()->SetAngularVelocity({0, 0, 0});
  Seconds(3);
  ASSERT_FALSE(enemy.gameObject().ActiveSelf());

  game::Enemy& again = static_cast<game::Enemy&>(pool.TakeItem());
  // The references taken above stay valid only if this is the same object.
  ASSERT_EQ(&again, &enemy);
  Frames(1);
  EXPECT_EQ(Visual(enemy).transform().LocalPosition(), glm::vec3(0, 0.1f, 0));
  EXPECT_LT(glm::distance(Hips(enemy).transform().LocalPosition(), hipAt), 1e-4f);
  // A quaternion and its negative are the same turn, hence the absolute value. 0.9999 allows a
  // difference of about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(Hips(enemy).transform().LocalRotation(), hipTurn)), 0.9999f);
  EXPECT_EQ(renderer.GetMaterial(), alive);
  EXPECT_TRUE(main.Enabled());
  EXPECT_FALSE(RagdollOf(enemy).IsRagdollActive());
  EXPECT_TRUE(RagdollOf(enemy).CenterBody()->IsKinematic());
  EXPECT_TRUE(Health(enemy).IsAlive());
  EXPECT_EQ(Health(enemy).HP(), 10);
}

TEST_F(Enemies, TheRagdollSplitsItsMassAndSwitchesItsBones) {
  game::Enemy& enemy = Take();
  game::Ragdoll& ragdoll = RagdollOf(enemy);
  auto& bone = *Hips(enemy).GetComponent<engine::Collider>();
  EXPECT_FALSE(bone.Enabled());
  ragdoll.SetIsRagdollActive(true);
  EXPECT_FALSE(ragdoll.CenterBody()->IsKinematic());
  EXPECT_TRUE(bone.Enabled());
  // The template lists one bone, so it carries the whole mass of 6.
  EXPECT_FLOAT_EQ(ragdoll.CenterBody()->Mass(), 6.0f);
  ragdoll.SetIsRagdollActive(false);
  EXPECT_TRUE(ragdoll.CenterBody()->IsKinematic());
  EXPECT_FALSE(bone.Enabled());
}

TEST_F(Enemies, ALevelLoadSendsActiveEnemiesBackToThePool) {
  pool.Initialize(&Prefab(EnemyJson()), 2);
  auto& first = pool.TakeItem();
  auto& second = pool.TakeItem();
  second.gameObject().SetActive(false);  // idle elsewhere: a load must not queue it twice
  game::LevelManager::LevelLoaded.Invoke();
  EXPECT_FALSE(first.gameObject().ActiveSelf());
  // Both enemies were taken, so the queue was empty before the load. One entry means that just the
  // active enemy came back.
  EXPECT_EQ(pool.PooledObjects().size(), 1u);
}

// Spawned directly from the template, so no pool stands behind it and it must leave the scene.
TEST_F(Enemies, WithoutAPoolDestroyDestroysTheEnemy) {
  engine::GameObject& loose = Spawn(EnemyJson());
  loose.GetComponent<game::Enemy>()->Destroy();
  Frames(1);
  EXPECT_EQ(world.ActiveScene().Find("Enemy"), nullptr);
}

TEST_F(Enemies, ATargetDestroyedUnderAFollowerAndAnAttackerIsNeverTouchedAgain) {
  PlayLevel();
  game::Damageable& first = Member({1, 0, 0}, 0.5f, true);
  game::Enemy& enemy = Take(R"({"_target": "NearestEnemy", "_damage": 3, "_rangeToAttack": 1.5})");
  auto& follower = *enemy.Movement();
  follower.IsDumpMode = true;
  follower.StartFollowing();
  Frames(2);
  world.Destroy(first.gameObject());
  // Gives the follower and the attacker a second of updates with their target gone.
  Seconds(1);
  // The follower drops the dead handle and takes the next target it finds.
  game::Damageable& second = Member({-1, 0, 0}, 0.5f, true);
  Seconds(1);
  // Lost hit points show that the attacker, too, has moved on to the new target.
  EXPECT_LT(second.HP(), 100);
  // The first target stood at x = 1 and the second at -1, so the enemy must not have stayed by the
  // old place.
  EXPECT_LT(enemy.transform().Position().x, 0.5f);
}

// The shipped pools fill with their enemies, each complete enough to be revived and killed.
TEST(ShippedEnemies, EachPoolHandsOutAnEnemyThatLivesAndDies) {
  // Declared before the world that is built on it, so it is destroyed after it.
  engine::ManualClock clock;
  engine::World world{clock};
  for (const char* kind : {"CloseCombatEnemy", "GunnerEnemy"}) {
    SCOPED_TRACE(kind);
    // The cast to a reference throws if the resource is not a template, which fails the test at
    // once.
    const auto& prefab =
        dynamic_cast<const engine::Template&>(engine::ResourceStore::Main().Load(std::string("Prefabs/Pools/") + kind + "Pool"));
    engine::GameObject& holder = engine::Instantiate(prefab, world.ActiveScene());
    game::ObjectPool& pool = *holder.GetComponent<game::MonoPool>()->Pool();
    auto& enemy = static_cast<game::Enemy&>(pool.TakeItem());
    ASSERT_NE(enemy.Damagable(), nullptr);
    EXPECT_TRUE(enemy.Damagable()->IsAlive());
    EXPECT_EQ(enemy.Damagable()->CurrentTeam(), game::DamageableTeam::Enemy);
    enemy.Damagable()->Kill();
    // No frame runs after the kill, so the ragdoll has to be switched on within the call itself.
    EXPECT_TRUE(enemy.gameObject().Find("Visual")->GetComponent<game::Ragdoll>()->IsRagdollActive());
  }
}

}  // namespace
}  // namespace gametest
