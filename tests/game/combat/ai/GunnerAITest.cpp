/*
 * Checks when a gunner fires by itself and which way it aims. The fixture builds one armed gunner,
 * each test adds enemies or moves the gunner, and after some frames the gun's auto-shot flag and
 * shot direction are read. Changes show only once a frame has run.
 */
#include <string>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/combat/guns/GunStage.h"

namespace {

using game::Damageable;
using game::Gun;
using gametest::GunStage;
using gametest::TargetJson;

// A Player gunner at the origin whose gun reaches 10, and enemies placed by each test.
struct GunnerAITest : ::testing::Test {
  GunStage stage;
  Gun& gun = Make();

  // Runs while the fixture's members are being initialised: stage is ready, but _enemies, declared
  // after gun, is not, so Enemy must not be called from here.
  Gun& Make() {
    stage.Pool();
    stage.Weapon("[" + GunStage::Entry(R"("ShotSpeed": 1, "Distance": 0.5, "Delay": 0.1)") + "]",
                 R"("AttackDistance": 10, "DelayBetweenShots": 0.5)");
    Gun& made = stage.Gunner("Player", R"(,
        {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
        {"class": "SmoothLookAtTarget"}, {"class": "GunnerAI", "fields": {"Gun": "gun"}})");
    stage.Frames(1);
    return made;
  }
  Damageable& Enemy(glm::vec3 at) {
    // The counter gives each enemy a prefab path of its own.
    engine::GameObject& enemy = stage.SpawnJson("Prefabs/Enemy" + std::to_string(++_enemies), TargetJson("E", "Enemy"));
    enemy.transform().SetPosition(at);
    return *enemy.GetComponent<Damageable>();
  }

 private:
  int _enemies = 0;
};

TEST_F(GunnerAITest, FiresAtTheRangeAndStopsAHairBeyondIt) {
  struct Case {
    float x;
    bool fires;
  };
  Damageable& enemy = Enemy({10, 0, 0});
  // The return to 10 shows that firing resumes after it has stopped.
  for (const Case c : {Case{10, true}, Case{10.001f, false}, Case{10, true}}) {
    enemy.transform().SetPosition({c.x, 0, 0});
    stage.Frames(1);
    EXPECT_EQ(gun.IsAutoShot(), c.fires) << "at " << c.x << ", from the very next step";
    if (c.fires) {
      EXPECT_EQ(*gun.ShotDirection(), glm::vec3(1, 0, 0));
    }
  }
}

// Both stand 5 away, so only their order can decide; the first made is expected.
TEST_F(GunnerAITest, OfTwoAtTheSameDistanceTheEarlierInTheRegistryWins) {
  Enemy({0, 0, -5});
  Enemy({0, 0, 5});
  stage.Frames(1);
  EXPECT_EQ(*gun.ShotDirection(), glm::vec3(0, 0, -1));
}

TEST_F(GunnerAITest, WithoutATargetItFacesTheWayItMoved) {
  stage.Frames(1);
  EXPECT_EQ(*gun.ShotDirection(), glm::vec3(0.0f)) << "standing still";
  EXPECT_FALSE(gun.IsAutoShot());
  // A move of 0.3 must give a direction of length 1.
  gun.transform().SetPosition({0, 0, 0.3f});
  stage.Frames(1);
  EXPECT_EQ(*gun.ShotDirection(), glm::vec3(0, 0, 1));
  EXPECT_FALSE(gun.IsAutoShot());
}

TEST_F(GunnerAITest, ADeadGunnerDoesNothing) {
  gun.gameObject().GetComponent<Damageable>()->Kill();
  // A length of 7 serves as a marker: the directions expected of a working gunner have length 1 or
  // 0, so any write would show.
  gun.SetShotDirection(glm::vec3(0, 0, 7));
  Enemy({3, 0, 0});
  stage.Frames(3);
  EXPECT_EQ(*gun.ShotDirection(), glm::vec3(0, 0, 7)) << "left as it was";
  EXPECT_FALSE(gun.IsAutoShot());
}

TEST_F(GunnerAITest, ATargetDestroyedUnderItIsDroppedAtTheNextStep) {
  Damageable& enemy = Enemy({3, 0, 0});
  stage.Frames(1);
  ASSERT_TRUE(gun.IsAutoShot());
  engine::Destroy(enemy.gameObject());
  stage.Frames(2);
  EXPECT_FALSE(gun.IsAutoShot());
}

}  // namespace
