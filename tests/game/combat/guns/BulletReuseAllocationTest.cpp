#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "game/combat/guns/GunStage.h"
#include "support/AllocationCount.h"

namespace {

using gametest::GunStage;

// Once every bullet of the pool has flown, firing allocates nothing: a bullet's trip out of
// its pool and back (body and trigger leaving and rejoining the physics, its contact with
// the target beginning and ending, the sweep of its path, the gun's routine) reuses what
// the first trips made. One gun's bullets die on a target, the other's fly out their range.
TEST(BulletReuse, FiringFromAWarmPoolAllocatesNothing) {
  GunStage stage;
  stage.Pool(16, false);
  stage.SpawnJson("Prefabs/Target", R"({"name": "Target", "position": [0, 0.5, 3], "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 10, "_isImmortal": true}},
      {"class": "SphereCollider"}]})");
  stage.Weapon("[" + GunStage::Entry(R"("ShotSpeed": 10, "Distance": 4)") + "]", R"("DelayBetweenShots": 0.1)");
  int shots = 0;
  int hits = 0;
  std::vector<game::Bullet*> seen;
  seen.reserve(16);
  std::vector<game::Gun*> guns;
  for (const glm::vec3 direction : {glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    game::Gun& gun = stage.Gunner();
    gun.SetShotDirection(direction);
    (void)gun.DoShot.Add([&](game::Bullet* bullet) {
      ++shots;
      if (std::find(seen.begin(), seen.end(), bullet) != seen.end()) return;
      seen.push_back(bullet);
      // Time left at its death: a hit on the target, not the end of its range.
      (void)bullet->Death.Add([&hits, bullet] { hits += bullet->LifeTime() > 0 ? 1 : 0; });
    });
    guns.push_back(&gun);
  }
  stage.Frames(1);  // the guns' Starts fill their magazines
  for (game::Gun* gun : guns) gun->StartAutoShot();
  stage.Frames(250);  // 5 s: every bullet out and back, and onto the target, more than once
  ASSERT_EQ(seen.size(), 16u);
  shots = 0;
  hits = 0;

  const unsigned long long before = test::AllocationCount();
  stage.Frames(50);
  EXPECT_EQ(test::AllocationCount() - before, 0u);
  EXPECT_GE(shots, 15);
  EXPECT_GE(hits, 5) << "the target's bullets die on it, before their range";
  for (game::Gun* gun : guns) EXPECT_TRUE(gun->IsAutoShot()) << "the pool never ran dry";
}

}  // namespace
