/*
 * Fires guns on a simulated level and checks when they shoot, where the bullets go, whom they hurt
 * and when a shot is refused. Armed writes a weapon, spawns a gunner and records its bullets
 * through DoShot in `fired`; a test shoots one entry with TryShot or starts the routine with
 * StartAutoShot, and lets time pass with Frames. Results are read from the targets' HP and from
 * whether a bullet is still active. Bullets come from a pool, so one pointer can stand for several
 * flights in turn. The closing group expects incomplete content to fail its load.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/combat/guns/GunStage.h"
#include "game/combat/guns/WeaponData.h"
#include "game/levels/LevelManager.h"

namespace {

using game::Bullet;
using game::Damageable;
using game::Gun;
using gametest::CountingEffect;
using gametest::GunStage;
using gametest::TargetJson;

// A bullet fired along +x from the muzzle at (0, 0.5, 0).
struct GunTest : ::testing::Test {
  GunStage stage;
  // Built from `stage`, so it must stay declared after it. It holds two bullets and may expand, so
  // a third bullet in the air is a temporary that is destroyed instead of pooled when it comes
  // back.
  game::ObjectPool& pool = stage.Pool();
  std::vector<Bullet*> fired;

  // The weapon is written before the gunner is spawned, because the gunner's template refers to
  // Weapons/Test. Every gun armed here reports to the same `fired`.
  Gun& Armed(const std::string& bulletFields, const std::string& team = "Player", const std::string& more = "") {
    stage.Weapon("[" + GunStage::Entry(bulletFields) + "]", more);
    Gun& gun = stage.Gunner(team);
    gun.SetShotDirection(glm::vec3(1, 0, 0));
    (void)gun.DoShot.Add([this](Bullet* bullet) { fired.push_back(bullet); });
    stage.Frames(1);  // its Start fills the magazine
    return gun;
  }
  // The template gives no position, so the target is set on the bullet's line, at the height of
  // the muzzle.
  Damageable& Target(const std::string& team, float x, float thickness = 0) {
    engine::GameObject& target = stage.SpawnJson("Prefabs/Target" + std::to_string(++_targets), TargetJson("T", team, thickness));
    target.transform().SetPosition({x, 0.5f, 0});
    return *target.GetComponent<Damageable>();
  }
  // The pool deactivates what comes back to it. A temporary may be asked only until its queued
  // destruction is carried out.
  static bool Flying(const Bullet* bullet) { return bullet->gameObject().ActiveInHierarchy(); }

 private:
  int _targets = 0;
};

TEST_F(GunTest, AVolleyFiresEachEntryAfterThePauseOfTheOneBefore) {
  stage.Weapon("[" + GunStage::Entry(R"("ShotSpeed": 10, "Distance": 0.1, "Delay": 0.1)") + ", " +
                   GunStage::Entry(R"("ShotSpeed": 10, "Distance": 0.1, "Delay": 0.2)") + "]",
               R"("DelayBetweenShots": 1)");
  Gun& gun = stage.Gunner();
  std::vector<double> times;
  (void)gun.DoShot.Add([&](Bullet*) { times.push_back(stage.world.time().TimeSinceStart()); });
  stage.Frames(1, 0.01);
  const double start = stage.world.time().TimeSinceStart();
  gun.StartAutoShot();
  EXPECT_TRUE(gun.IsAutoShot());
  // 2.65 s: past the fifth shot at 2.6 and short of the sixth at 2.7.
  stage.Frames(265, 0.01);
  ASSERT_EQ(times.size(), 5u);
  // A volley takes 0.1 + 0.2 for its entries' pauses and 1 between volleys, so the next one begins
  // 1.3 s later: 0 and 0.1, 1.3 and 1.4, then 2.6.
  const double expected[] = {0, 0.1, 1.3, 1.4, 2.6};
  // Waits end on a frame, so each shot may come one 0.01 s frame late, never earlier.
  for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - start, expected[i], 0.0101) << "shot " << i;

  // Stopped in the volley pause and started again: a fresh volley at once.
  gun.StopAutoShot();
  EXPECT_FALSE(gun.IsAutoShot());
  gun.StartAutoShot();
  // No frame has passed since the restart, so the shot came from within StartAutoShot itself.
  EXPECT_EQ(times.size(), 6u);
}

TEST_F(GunTest, SpreadTurnsAboutTheVerticalWithinItsHalfWidth) {
  struct Case {
    float spread;
    float maxDegrees;
  };
  for (const Case c : {Case{0, 0}, Case{10, 10}}) {
    fired.clear();
    Gun& gun = Armed(R"("ShotSpeed": 1, "Distance": 1)");
    game::BulletData entry = gun.Data()->BulletsPerShot[0];
    entry.Spread = c.spread;
    float widest = 0;
    // TryShot has no cooldown of its own, so all 60 leave in one frame. None returns meanwhile,
    // and in the first case the pool of two adds 58 temporaries.
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(gun.TryShot(entry));
    for (const Bullet* bullet : fired) {
      const glm::vec3 d = bullet->Direction();
      EXPECT_EQ(d.y, 0.0f);
      EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
      const float degrees = glm::degrees(std::atan2(d.z, d.x));
      EXPECT_LE(std::abs(degrees), c.maxDegrees + 1e-3f);
      widest = std::max(widest, std::abs(degrees));
      if (c.spread == 0) {
        EXPECT_EQ(d, glm::vec3(1, 0, 0)) << "exactly along the shot direction";
      }
    }
    if (c.spread > 0) {
      EXPECT_GT(widest, 5.0f) << "the draws fan out";
    }
  }
}

TEST_F(GunTest, ABulletLivesItsDistanceOverItsSpeed) {
  Gun& gun = Armed(R"("ShotSpeed": 24, "Distance": 12)");
  ASSERT_TRUE(gun.TryShot(gun.Data()->BulletsPerShot[0]));
  Bullet& bullet = *fired.at(0);
  EXPECT_FLOAT_EQ(bullet.LifeTime(), 0.5f);
  stage.Frames(24);  // 0.48 s
  EXPECT_TRUE(Flying(&bullet));
  EXPECT_NEAR(bullet.transform().Position().x, 24 * 0.48f, 1e-3f);
  stage.Frames(2);
  EXPECT_FALSE(Flying(&bullet)) << "back in its pool after 0.5 s";
  EXPECT_EQ(pool.PooledObjects().size(), 2u);

  // Without a speed it would hang in the air for ever, out of its pool.
  game::BulletData still = gun.Data()->BulletsPerShot[0];
  still.ShotSpeed = 0;
  ASSERT_TRUE(gun.TryShot(still));
  stage.Frames(1);
  EXPECT_FALSE(Flying(fired.back()));
}

// A target 3 ahead of the muzzle, the bullet fired at it: who is hurt, whether the bullet
// flies on, and what the hit carries.
struct SideCase {
  const char* name;
  const char* shooter;
  const char* victim;
  int repulsion;
  int victimHp;
  bool fliesOn;
  // How many parameters the one hit hands to the target's effect: 1 when it pushes, 0 for plain
  // damage.
  std::size_t parameters;
};

class BulletSides : public GunTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(BulletSides, HitOtherSidesAndPassTheirOwn) {
  const SideCase& c = GetParam();
  Damageable& victim = Target(c.victim, 3);
  Gun& gun = Armed(R"("Damage": 2, "ShotSpeed": 10, "Distance": 6, "Repulsion": )" + std::to_string(c.repulsion),
                   c.shooter);
  // Added to the entry's damage: 2 + 1 takes a victim from 10 to 7.
  gun.SetAdditionDamage(1);
  ASSERT_TRUE(gun.TryShot(gun.Data()->BulletsPerShot[0]));
  // The ball of radius 0.5 at 3 ends at 3.5, so by 4 the bullet has either hit or passed it. With
  // 2 units of range left, an inactive bullet can only have hit.
  stage.Frames(20);  // 4 of the 6 units flown
  EXPECT_EQ(victim.HP(), c.victimHp);
  EXPECT_EQ(Flying(fired.at(0)), c.fliesOn);
  const auto& counts = victim.gameObject().GetComponent<CountingEffect>()->parameterCounts;
  if (c.victimHp < 10) {
    EXPECT_EQ(counts, std::vector<std::size_t>{c.parameters});
  }
}

// Neitral is the team's spelling in the data. It is the one side here that also hurts its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletSides,
    ::testing::Values(SideCase{"PlayerPassesAMate", "Player", "Player", 0, 10, true, 0},
                      SideCase{"PlayerHitsAnEnemy", "Player", "Enemy", 0, 7, false, 0},
                      SideCase{"EnemyPassesAMate", "Enemy", "Enemy", 0, 10, true, 0},
                      SideCase{"NeitralHitsAPlayer", "Neitral", "Player", 0, 7, false, 0},
                      SideCase{"NeitralHitsAnEnemy", "Neitral", "Enemy", 0, 7, false, 0},
                      SideCase{"NeitralHitsNeitral", "Neitral", "Neitral", 0, 7, false, 0},
                      SideCase{"ARepulsionPushes", "Player", "Enemy", 5, 7, false, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// A collider 0.05 thick is not touched at either end of the step, so it has to be found along the
// path.
TEST_F(GunTest, AFastBulletHitsAThinTargetItWouldSkipBetweenSteps) {
  // 10 units a step: from the muzzle at 0 the bullet's next stop is 10, past all three.
  Damageable& mate = Target("Player", 2, 0.05f);
  stage.SpawnJson("Prefabs/Wall", R"({"name": "Wall", "position": [3, 0.5, 0], "components": [
      {"class": "BoxCollider", "fields": {"size": [0.05, 2, 2]}}]})");
  Damageable& enemy = Target("Enemy", 5, 0.05f);
  // On the same step's path as the first enemy, so it stays whole only if the sweep ends at the
  // nearest target it may hurt.
  Damageable& behind = Target("Enemy", 7, 0.05f);
  Gun& gun = Armed(R"("Damage": 3, "ShotSpeed": 500, "Distance": 100)");
  ASSERT_TRUE(gun.TryShot(gun.Data()->BulletsPerShot[0]));
  stage.Frames(1);
  EXPECT_EQ(mate.HP(), 10) << "its own side is passed";
  EXPECT_EQ(enemy.HP(), 7) << "the wall without a Damageable does not stop it";
  EXPECT_EQ(behind.HP(), 10) << "it dies on the first enemy";
  // 100 units at 500 a second last 0.2 s, ten steps, so its range did not end it.
  EXPECT_FALSE(Flying(fired.at(0)));
}

TEST_F(GunTest, ALimitedMagazineEmptiesAndRefills) {
  Gun& gun = Armed(R"("ShotSpeed": 1, "Distance": 1)", "Player", R"("IsLimitedShotsCount": true, "MaxBulletCount": 3)");
  // Records how many shots had gone out at each EmptyBullets. The single 3 expected below means
  // one event in all, and not before the third bullet was reported.
  std::vector<int> emptiedAt;
  (void)gun.EmptyBullets.Add([&] { emptiedAt.push_back(static_cast<int>(fired.size())); });
  const game::BulletData& entry = gun.Data()->BulletsPerShot[0];
  EXPECT_EQ(gun.BulletCount(), 3);
  EXPECT_TRUE(gun.TryShot(entry));
  EXPECT_TRUE(gun.TryShot(entry));
  EXPECT_TRUE(gun.TryShot(entry));
  EXPECT_FALSE(gun.TryShot(entry));
  EXPECT_EQ(emptiedAt, std::vector<int>{3});
  EXPECT_EQ(fired.size(), 3u);
  gun.RefillBullets();
  EXPECT_EQ(gun.BulletCount(), 3);
  EXPECT_TRUE(gun.TryShot(entry));
}

TEST_F(GunTest, ShotsAreRefusedWhileNoLevelIsPlayedOrTheGunIsOff) {
  Gun& gun = Armed(R"("ShotSpeed": 1, "Distance": 1)");
  const game::BulletData& entry = gun.Data()->BulletsPerShot[0];
  gun.StartAutoShot();
  gun.SetEnabled(false);
  EXPECT_FALSE(gun.IsAutoShot()) << "a disabled gun stops firing";
  EXPECT_FALSE(gun.TryShot(entry));
  gun.SetEnabled(true);
  // Ends the play that the stage's constructor started. The gun is on again by now, so the
  // refusals from here on come from the game's state.
  game::EventManager::Invoke(game::GameStatesEM::EndGame);
  EXPECT_FALSE(gun.TryShot(entry));
  // Starting is allowed, but the first shot is refused within the call, so the routine is over
  // before any frame.
  gun.StartAutoShot();
  EXPECT_FALSE(gun.IsAutoShot()) << "the routine ends on its first refusal";
  EXPECT_EQ(fired.size(), 1u) << "only the shot before the gun went off";
}

TEST_F(GunTest, ALevelLoadReturnsEveryFlyingBullet) {
  // A life of 100 s, so that nothing but the level load can end these flights.
  Gun& gun = Armed(R"("ShotSpeed": 1, "Distance": 100)");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(gun.TryShot(gun.Data()->BulletsPerShot[0]));
  stage.Frames(2);
  int deaths = 0;
  for (Bullet* bullet : fired) (void)bullet->Death.Add([&] { ++deaths; });
  game::LevelManager::LevelLoaded.Invoke();
  // Read before the next frame, while the temporary still exists: its destruction is only queued.
  for (const Bullet* bullet : fired) EXPECT_FALSE(Flying(bullet));
  EXPECT_EQ(deaths, 3);
  stage.Frames(1);
  EXPECT_EQ(pool.PooledObjects().size(), 2u) << "the third, a temporary of the expanded pool, is destroyed";
}

TEST_F(GunTest, AReusedBulletStartsAfresh) {
  Damageable& enemy = Target("Enemy", 3);
  Gun& player = Armed(R"("Damage": 4, "ShotSpeed": 10, "Distance": 5, "Repulsion": 2)", "Player");
  ASSERT_TRUE(player.TryShot(player.Data()->BulletsPerShot[0]));
  Bullet& first = *fired.at(0);
  const auto* renderer = first.gameObject().GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->GetMaterial()->Path(), "materials/Blue");
  stage.Frames(30);
  ASSERT_EQ(enemy.HP(), 6);
  ASSERT_FALSE(Flying(&first));

  // Same weapon file, another side and direction, from another place.
  Gun& other = stage.Gunner("Enemy");
  other.transform().SetPosition({0, 0, 20});
  other.SetShotDirection(glm::vec3(0, 0, -1));
  (void)other.DoShot.Add([this](Bullet* bullet) { fired.push_back(bullet); });
  stage.Frames(1);
  // The pool gives out the longest idle first, and the second bullet has never left it, so it
  // stands ahead of the returned one.
  pool.TakeItem();  // the other idle bullet, so the next shot reuses the first
  // Repulsion is left out and must read 0, not the 2 of the first flight. The life becomes 2 / 5 =
  // 0.4 s.
  ASSERT_TRUE(other.TryShot(game::BulletData{.Damage = 1, .ShotSpeed = 5, .Distance = 2,
                                              .BulletPrefab = &GunStage::BulletTemplate()}));
  Bullet& again = *fired.back();
  ASSERT_EQ(&again, &first);
  EXPECT_EQ(again.Team(), game::DamageableTeam::Enemy);
  EXPECT_EQ(again.Direction(), glm::vec3(0, 0, -1));
  EXPECT_FLOAT_EQ(again.LifeTime(), 0.4f);
  EXPECT_EQ(again.Data().Damage, 1);
  EXPECT_EQ(again.Data().Repulsion, 0);
  EXPECT_EQ(renderer->GetMaterial()->Path(), "materials/Own") << "no entry for Enemy: the template's own";
  EXPECT_EQ(again.transform().Position(), glm::vec3(0, 0.5f, 20));
  stage.Frames(1);
  EXPECT_NEAR(again.transform().Position().z, 20 - 5 * stage.Step(), 1e-4f) << "no move left over from its last flight";
  EXPECT_NEAR(again.transform().Position().x, 0, 1e-4f);
  EXPECT_EQ(enemy.HP(), 6);
}

TEST_F(GunTest, AGoneOwnerOrMuzzleRefusesTheShot) {
  for (const char* gone : {"owner", "muzzle"}) {
    Gun& gun = Armed(R"("ShotSpeed": 1, "Distance": 1)");
    gun.StartAutoShot();
    const std::size_t before = fired.size();
    if (std::string(gone) == "owner") {
      engine::Destroy(*gun.gameObject().GetComponent<Damageable>());
    } else {
      engine::Destroy(*gun.gameObject().Find("Muzzle"));
    }
    stage.Frames(120);
    // Both guns report to `fired`, so in the second round this also shows that the ownerless first
    // gun stays silent.
    EXPECT_EQ(fired.size(), before) << gone;
    EXPECT_FALSE(gun.TryShot(gun.Data()->BulletsPerShot[0])) << gone;
  }
}

TEST_F(GunTest, AMissingPoolRefusesTheShot) {
  stage.Write("Prefabs/Unpooled", R"({"template": {"name": "Unpooled", "components": [{"class": "Bullet"}]}})");
  Gun& gun = Armed(R"("ShotSpeed": 1, "Distance": 1)");
  const auto& unpooled = dynamic_cast<const engine::Template&>(GunStage::Store().Load("Prefabs/Unpooled"));
  // The failed lookup must come out as a plain false; an exception would end the test.
  EXPECT_FALSE(gun.TryShot(game::BulletData{.ShotSpeed = 1, .Distance = 1, .BulletPrefab = &unpooled}));
}

// Each required reference left out of a gun or its weapon fails the load, naming the field.
struct MissingCase {
  const char* name;
  const char* gunFields;
  const char* volley;
  const char* failing;  // the file
  const char* reason;
};

class GunMissingReference : public ::testing::TestWithParam<MissingCase> {};

TEST_P(GunMissingReference, FailsAtLoadNamingClassObjectAndField) {
  const MissingCase& c = GetParam();
  GunStage stage;
  stage.Write("Weapons/W", std::string(R"({"class": "WeaponData", "fields": {"BulletsPerShot": )") + c.volley + "}}");
  stage.Write("Prefabs/G", std::string(R"({"template": {"name": "Gunner", "components": [
      {"class": "Damageable", "id": "life"}, {"class": "Gun", "fields": )") + c.gunFields + R"(}],
      "children": [{"name": "Muzzle", "id": "muzzle"}]}})");
  try {
    GunStage::Store().Load("Prefabs/G");
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr(c.failing));
    EXPECT_THAT(e.what(), ::testing::HasSubstr(c.reason));
  }
}

// A field left out and one set to null give different messages, hence the explicit null for
// ShotPoint. The last case loads the gunner but must name Weapons/W, the file with the gap.
INSTANTIATE_TEST_SUITE_P(
    Cases, GunMissingReference,
    ::testing::Values(
        MissingCase{"NoWeaponData", R"({"AttachedDamagable": "life", "ShotPoint": "muzzle"})",
                    R"([{"BulletPrefab": "Prefabs/Bullet"}])", "Prefabs/G", "required field 'Data' of Gun is not set"},
        MissingCase{"NoOwner", R"({"Data": "Weapons/W", "ShotPoint": "muzzle"})",
                    R"([{"BulletPrefab": "Prefabs/Bullet"}])", "Prefabs/G",
                    "required field 'AttachedDamagable' of Gun is not set"},
        MissingCase{"NoShotPoint", R"({"Data": "Weapons/W", "AttachedDamagable": "life", "ShotPoint": null})",
                    R"([{"BulletPrefab": "Prefabs/Bullet"}])", "Prefabs/G", "ShotPoint is required and cannot be null"},
        MissingCase{"NoBulletTemplate", R"({"Data": "Weapons/W", "AttachedDamagable": "life", "ShotPoint": "muzzle"})",
                    R"([{"Damage": 1}])", "Weapons/W", "required field 'BulletPrefab' of BulletData is not set"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
