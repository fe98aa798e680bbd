/*
 * Checks the components that deal damage or hold it off around a Damageable: a collider that hits
 * on touch, a killer with a list of targets, and a shield that turns hits away for a while.
 * Objects are written as JSON templates, loaded and instantiated, so the authored field names and
 * the defaults of omitted fields are tested along with the behaviour. Touches are made by calling
 * the trigger handler directly, without physics, and the shield's time passes by advancing a
 * manual clock and ticking the world.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/combat/DamagableKiller.h"
#include "game/combat/DamagableWithShield.h"
#include "game/combat/DamageCollider.h"
#include "game/combat/DamageableStage.h"
#include "game/combat/RepulsionDamagableEffect.h"
#include "game/levels/LevelManager.h"

namespace {

using game::Damageable;
using gametest::CountingEffect;
using gametest::DamageableStage;
using Team = Damageable::Team;

// A spiked trap at the origin and a victim at (3, 1, 4) carrying a push effect and a counter.
struct DamageColliderTest : ::testing::Test {
  // Must stay the first member: the initialisers below call Spawn, which writes through the stage
  // and instantiates into its scene.
  DamageableStage stage;
  engine::GameObject& victimObject = Spawn("Prefabs/Victim", R"({"name": "Victim", "components": [
      {"class": "RepulsionDamagableEffect"}, {"class": "CountingEffect"},
      {"class": "Damageable", "fields": {"_team": "Player", "_maxHp": 10}},
      {"class": "SphereCollider"}]})");
  engine::SphereCollider& victimCollider = *victimObject.GetComponent<engine::SphereCollider>();

  DamageColliderTest() { victimObject.transform().SetPosition({3.0f, 1.0f, 4.0f}); }

  // Takes the template's root object as JSON text and wraps it in the file's outer layer. The cast
  // is to a reference, so a file that loads as something other than a Template throws here instead
  // of giving a null pointer.
  engine::GameObject& Spawn(const std::string& path, const std::string& object) {
    stage.Write(path, R"({"template": )" + object + "}");
    const auto& prefab = dynamic_cast<const engine::Template&>(gametest::ConfigFixture::Store().Load(path));
    return engine::Instantiate(prefab, stage.Scene());
  }
  // The text is spliced in as the whole fields object, so anything a test leaves out keeps the
  // component's default, such as a damage of one point.
  game::DamageCollider& Trap(const std::string& fields) {
    return *Spawn("Prefabs/Trap", R"({"name": "Trap", "components": [{"class": "DamageCollider", "fields": )" +
                                      fields + "}]}")
                .GetComponent<game::DamageCollider>();
  }
  Damageable& Victim() { return *victimObject.GetComponent<Damageable>(); }
};

TEST_F(DamageColliderTest, AForcelessTouchHitsWithoutParameters) {
  game::DamageCollider& trap = Trap(R"({"_damageCount": 3})");
  trap.OnTriggerEnter(victimCollider);
  EXPECT_EQ(Victim().HP(), 7);
  // A single 0 says two things: the effect saw exactly one hit, and that hit carried no push
  // because no force was set.
  EXPECT_EQ(victimObject.GetComponent<CountingEffect>()->parameterCounts, std::vector<std::size_t>{0});
}

TEST_F(DamageColliderTest, AForcePushesAwayFromTheColliderOnTheGround) {
  game::DamageCollider& trap = Trap(R"({"_force": 5})");
  trap.OnTriggerEnter(victimCollider);
  const glm::vec3 push = victimObject.GetComponent<game::RepulsionDamagableEffect>()->CurrentPunchForce();
  // Direction (3, 1, 4) / sqrt(26), times 5, without its height.
  const float scale = 5.0f / std::sqrt(26.0f);
  // The scale is 5 / 5.099 = 0.981, so the push is about (2.94, 0, 3.92). The height is dropped
  // after normalising, which leaves the ground push at 4.90 rather than the full 5.
  EXPECT_NEAR(push.x, 3.0f * scale, 1e-5f);
  EXPECT_EQ(push.y, 0.0f);
  EXPECT_NEAR(push.z, 4.0f * scale, 1e-5f);
  EXPECT_EQ(Victim().HP(), 9) << "one point by default";
}

TEST_F(DamageColliderTest, ATouchAtTheSamePointPushesNowhere) {
  game::DamageCollider& trap = Trap(R"({"_force": 5})");
  trap.transform().SetPosition(victimObject.transform().Position());
  trap.OnTriggerEnter(victimCollider);
  const glm::vec3 push = victimObject.GetComponent<game::RepulsionDamagableEffect>()->CurrentPunchForce();
  // With both at one point there is no direction, and normalising a zero vector would give NaN.
  // NaN equals nothing, itself included, so this exact comparison would catch it.
  EXPECT_EQ(push, glm::vec3(0.0f));
}

TEST_F(DamageColliderTest, ItsOwnSideIsSpared) {
  game::DamageCollider& trap = Trap(R"({"_attachedTeam": "Player"})");
  trap.OnTriggerEnter(victimCollider);
  // The default hit of one point would leave 9.
  EXPECT_EQ(Victim().HP(), 10);
}

TEST_F(DamageColliderTest, AKillerKillsEveryEntryStillThereExceptTheImmortal) {
  engine::GameObject& killer = Spawn("Prefabs/Killer", R"({"name": "Killer", "components": [
      {"class": "DamagableKiller", "fields": {"_damagablesToKill": ["bigD", "doorD", "goneD"]}}],
    "children": [
      {"name": "Big", "components": [{"class": "Damageable", "id": "bigD", "fields": {"_team": "Enemy", "_maxHp": 1000000}}]},
      {"name": "Door", "components": [{"class": "Damageable", "id": "doorD", "fields": {"_isImmortal": true, "_maxHp": 5}}]},
      {"name": "Gone", "components": [{"class": "Damageable", "id": "goneD", "fields": {"_maxHp": 5}}]}]})");
  const std::vector<Damageable*> entries = killer.GetComponentsInChildren<Damageable>();
  // The entries are used by index below, in the order the children are authored: Big, Door, Gone.
  ASSERT_EQ(entries.size(), 3u);
  stage.world.Destroy(entries[2]->gameObject());
  // The destruction is carried out before Kill runs, so the killer's third entry refers to
  // something that no longer exists and has to be passed over.
  stage.world.FlushDestroyed();
  killer.GetComponent<game::DamagableKiller>()->Kill();
  EXPECT_FALSE(entries[0]->IsAlive());
  EXPECT_TRUE(entries[1]->IsAlive());
  EXPECT_EQ(entries[1]->HP(), 5);
}

// A shielded boss of three hits whose shield lasts one second.
struct DamagableWithShieldTest : DamageColliderTest {
  // The members below are taken from this object, so it has to be declared before them.
  engine::GameObject& bossObject = Spawn("Prefabs/Boss", R"({"name": "Boss", "components": [
      {"class": "DamagableWithShield", "fields": {"_team": "Enemy", "_maxHp": 3, "_duration": 1.0,
        "_shieldVisual": "shield"}}],
    "children": [{"name": "Shield", "id": "shield"}]})");
  game::DamagableWithShield& boss = *bossObject.GetComponent<game::DamagableWithShield>();
  engine::GameObject& shield = bossObject.transform().Child(0).gameObject();

  // Time moves in steps of a tenth with a tick after each one, so the shield runs down over many
  // frames, as in play, and not in one long jump.
  void Wait(double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      stage.clock.Advance(0.1);
      stage.world.Tick();
    }
  }
};

TEST_F(DamagableWithShieldTest, EachSpacedHitTakesOnePointAndHitsDuringTheShieldAreIgnored) {
  EXPECT_FALSE(shield.ActiveSelf());
  // The amount does not matter to this boss: a hit of 100 takes one point, 3 to 2.
  boss.DealDamage(100, Team::Player, {});
  EXPECT_EQ(boss.HP(), 2);
  EXPECT_TRUE(shield.ActiveSelf());
  Wait(0.5);
  boss.DealDamage(100, Team::Player, {});
  EXPECT_EQ(boss.HP(), 2) << "shielded";
  // This makes 1.2 seconds since the first hit but only 0.7 since the ignored one. The shield
  // being down shows that an ignored hit does not restart its second.
  Wait(0.7);
  EXPECT_FALSE(shield.ActiveSelf());
  boss.DealDamage(1, Team::Enemy, {});  // its own side: no point lost, but the shield goes up
  EXPECT_EQ(boss.HP(), 2);
  EXPECT_TRUE(boss.IsShielded());
  // The shield raised by its own side's blow must run out first, or the next hit would be ignored.
  // The two hits that follow take 2 to 1 and 1 to 0.
  Wait(1.2);
  boss.DealDamage(1, Team::Player, {});
  Wait(1.2);
  boss.DealDamage(1, Team::Player, {});
  EXPECT_FALSE(boss.IsAlive());
  EXPECT_FALSE(boss.IsShielded()) << "no shield on the dead";
}

TEST_F(DamagableWithShieldTest, ANewLevelOrADeactivationTakesTheShieldDown) {
  struct Case {
    const char* name;
    std::function<void()> reset;
  };
  const Case cases[] = {
      {"level loaded", [] { game::LevelManager::LevelLoaded.Invoke(); }},
      {"deactivated", [this] {
         // Switched off and straight on again, so the checks and the next hit meet an active boss.
         bossObject.SetActive(false);
         bossObject.SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the second case back to three points, since the first one ends at 1.
    boss.Revive();
    boss.DealDamage(1, Team::Player, {});
    ASSERT_TRUE(boss.IsShielded());
    c.reset();
    EXPECT_FALSE(boss.IsShielded());
    EXPECT_FALSE(shield.ActiveSelf());
    boss.DealDamage(1, Team::Player, {});
    // Three points less the hit that raised the shield and this one: 3 - 1 - 1 = 1.
    EXPECT_EQ(boss.HP(), 1) << "the next hit lands";
    // The last hit put the shield up again. Taking it down here lets the next case's first hit
    // land.
    game::LevelManager::LevelLoaded.Invoke();
  }
}

}  // namespace

namespace gametest {
// Registers the class under the name the victim's template uses, so that Instantiate can create it
// from JSON.
SE_CLASS(CountingEffect, game::DamagablesEffect);
}  // namespace gametest
