/*
 * Pins down the rules of Damageable: who can hurt or heal whom, how hit points are clamped, which
 * events a hit or a death raises and in what order, and when an object enters or leaves the
 * per-side lists. Objects are mostly made full and alive through the stage, then hit, killed,
 * disabled or destroyed while a Recorder or a CountingEffect notes what they report. The lists are
 * reached through static functions and compared whole and in order, so the tests count on no
 * Damageable of an earlier world still being listed. The last tests cover push effects loaded from
 * a template and the allocations made by a hit.
 */
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "game/combat/DamageableStage.h"
#include "game/combat/RagdollDirectionDamagableEffect.h"
#include "game/combat/RepulsionDamagableEffect.h"
#include "game/combat/RepulsionParameter.h"
#include "support/AllocationCount.h"

namespace {

using game::Damageable;
using game::DamageParameters;
using gametest::CountingEffect;
using gametest::DamageableStage;
using Team = Damageable::Team;
using Log = std::vector<std::string>;

// Copies the list into a vector, which compares by content and order against an expected one and
// does not change when the registry does.
std::vector<Damageable*> Listed(const Damageable::List& list) { return {list.begin(), list.end()}; }

// Everything a Damageable reports, in order.
struct Recorder {
  Log log;
  // The listeners keep the address of this Recorder, so it must stay where it is for as long as
  // the Damageable may raise events.
  explicit Recorder(Damageable& d) {
    d.TakeDamage().Add([this](int lost) { log.push_back("takeDamage " + std::to_string(lost)); });
    d.OnHPChange().Add([this](int hp) { log.push_back("hp " + std::to_string(hp)); });
    // IsAlive is read inside the event itself, because the order of the death event and the change
    // of the flag is part of what is tested.
    d.OnDeath().Add([this, &d] { log.push_back(std::string("death, alive reads ") + (d.IsAlive() ? "true" : "false")); });
    d.OnDeathDamagable().Add([this](Damageable&) { log.push_back("deathDamagable"); });
    d.OnAlive().Add([this] { log.push_back("alive"); });
  }
};

struct DamageableTest : ::testing::Test {
  DamageableStage stage;
};

TEST_F(DamageableTest, OnlyAnotherSideOrNeitralHurts) {
  struct Case {
    Team victim;
    Team attacker;
    bool lands;
  };
  // A hit lands if the sides differ or if Neitral is involved. That is why Neitral hurts Neitral,
  // while the two other sides spare their own.
  const Case cases[] = {
      {Team::Player, Team::Player, false}, {Team::Enemy, Team::Enemy, false},  {Team::Player, Team::Enemy, true},
      {Team::Enemy, Team::Player, true},   {Team::Neitral, Team::Neitral, true}, {Team::Neitral, Team::Player, true},
      {Team::Player, Team::Neitral, true}, {Team::Enemy, Team::Neitral, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.victim)) + " hit by " + std::string(engine::EnumName(c.attacker)));
    // A new victim for each case starts at 10, so a hit of 3 that lands leaves 7 whatever the
    // earlier cases did.
    Damageable& victim = stage.Make("Victim", c.victim);
    victim.DealDamage(3, c.attacker, {});
    EXPECT_EQ(victim.HP(), c.lands ? 7 : 10);
  }
}

TEST_F(DamageableTest, AnImmortalOneIgnoresTheHitBeforeAnyEffect) {
  auto& object = stage.Scene().CreateObject("Door");
  auto& effect = object.AddComponent<CountingEffect>();
  auto& door = object.AddComponent<Damageable>();
  door.SetMAXHp(4);
  // Setting the maximum does not fill the bar, so the door is revived to reach its 4 points before
  // it is made immortal.
  door.Revive();
  door.SetImmortal(true);
  Recorder recorder(door);
  // Neitral can hurt every side, so immortality alone explains why this hit does nothing.
  door.DealDamage(2, Team::Neitral, {});
  door.Kill();
  EXPECT_TRUE(effect.hits.empty());
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_TRUE(door.IsAlive());
  // A write below the maximum snaps back to it.
  door.SetHP(1);
  EXPECT_EQ(door.HP(), 4);
  door.SetImmortal(false);
  door.DealDamage(2, Team::Neitral, {});
  // The single entry is the hit dealt after immortality was lifted. It also proves that the effect
  // was attached and would have noted the earlier hit had it been shown.
  EXPECT_EQ(effect.hits, std::vector<int>{2});
}

TEST_F(DamageableTest, HitPointsStayWithinZeroAndTheMaximum) {
  struct Case {
    const char* name;
    int damage;
    int hp;
    bool alive;
  };
  // Each case starts from 10 and the result is held between 0 and 10: 10 - 25 gives 0, and 10 + 5
  // gives 10. The two extremes guard the arithmetic, since 10 - INT_MIN does not fit in an int and
  // must still end at the maximum.
  const Case cases[] = {
      {"a scratch", 3, 7, true},
      {"exactly the rest", 10, 0, false},
      {"an overkill", 25, 0, false},
      {"the largest hit", INT_MAX, 0, false},
      {"a negative hit heals up to the maximum only", -5, 10, true},
      {"the most negative hit does not wrap", INT_MIN, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Damageable& d = stage.Make("Target", Team::Enemy);
    d.DealDamage(c.damage, Team::Player, {});
    EXPECT_EQ(d.HP(), c.hp);
    EXPECT_EQ(d.IsAlive(), c.alive);
  }
  Damageable& d = stage.Make("Written", Team::Player);
  d.SetHP(50);
  EXPECT_EQ(d.HP(), 10);
  // Writing hit points clamps them like a hit does but never runs the death, so 0 points and alive
  // can be true together.
  d.SetHP(-3);
  EXPECT_EQ(d.HP(), 0);
  EXPECT_TRUE(d.IsAlive()) << "only a hit kills";
}

TEST_F(DamageableTest, DeathIsRaisedOnceWhileStillReadingAlive) {
  auto& object = stage.Scene().CreateObject("Enemy");
  auto& effect = object.AddComponent<CountingEffect>();
  auto& enemy = object.AddComponent<Damageable>();
  enemy.SetCurrentTeam(Team::Enemy);
  enemy.SetMAXHp(5);
  enemy.Revive();
  Recorder recorder(enemy);
  bool listedDuringDeath = false;
  // Asks the registry from inside the death event, to show that the enemy leaves the alive list
  // only after its listeners have run.
  enemy.OnDeath().Add([&] {
    listedDuringDeath = !Listed(Damageable::GetAllAllivedEnemysOfTeam(Team::Player)).empty();
  });

  enemy.DealDamage(8, Team::Player, {});
  enemy.DealDamage(2, Team::Player, {});  // on the dead: the effects see it, nothing else happens
  enemy.Kill();

  // The events give what was really lost, 5 of the 8 points dealt, since only 5 were left. One
  // death is logged although two more calls follow it.
  EXPECT_EQ(recorder.log, (Log{"takeDamage 5", "hp 0", "death, alive reads true", "deathDamagable"}));
  EXPECT_TRUE(listedDuringDeath);
  EXPECT_FALSE(enemy.IsAlive());
  EXPECT_TRUE(Damageable::GetAllAllivedEnemysOfTeam(Team::Player).empty());
  // Death takes the enemy off the alive list only. The list of all Damageables keeps it while it
  // is enabled.
  EXPECT_EQ(Listed(Damageable::GetAllDamageablesOfTeam(Team::Player)), std::vector<Damageable*>{&enemy});
  // Effects are shown the amount as dealt, not as lost: 8 for the first hit, 2 for the hit on the
  // dead, and 0 for the Kill that finds nothing left.
  EXPECT_EQ(effect.hits, (std::vector<int>{8, 2, 0}));
  // Three calls on the same enemy still count as one kill.
  EXPECT_EQ(DamageableStage::EnemyKills(), 1);
}

TEST_F(DamageableTest, OnlyEnemyDeathsCountAsKills) {
  stage.Make("Member", Team::Player).Kill();
  stage.Make("Loner", Team::Neitral).Kill();
  EXPECT_EQ(DamageableStage::EnemyKills(), 0);
  stage.Make("Grunt", Team::Enemy).Kill();
  // What counts is the side of the one that dies, not of the attacker: this enemy falls to a
  // Neitral hit and still makes the second kill.
  stage.Make("Brute", Team::Enemy).DealDamage(99, Team::Neitral, {});
  EXPECT_EQ(DamageableStage::EnemyKills(), 2);
}

TEST_F(DamageableTest, RevivingRestoresTheBarAndTheAliveListing) {
  Damageable& enemy = stage.Make("Enemy", Team::Enemy);
  enemy.Kill();
  // Attached after the kill, so the log holds nothing but what the revive raises.
  Recorder recorder(enemy);
  enemy.Revive();
  EXPECT_EQ(enemy.HP(), 10);
  EXPECT_EQ(recorder.log, Log{"alive"}) << "a revive raises no hit point notification";
  EXPECT_EQ(Listed(Damageable::GetAllAllivedEnemysOfTeam(Team::Player)), std::vector<Damageable*>{&enemy});
  // Reviving one that is already alive must not add it to the list a second time.
  enemy.Revive();
  EXPECT_EQ(Damageable::GetAllAllivedEnemysOfTeam(Team::Player).size(), 1u) << "listed once";
}

TEST_F(DamageableTest, RaisingTheMaximumLeavesTheHitPointsUntilRevived) {
  Damageable& cart = stage.Make("Cart", Team::Player);
  std::vector<int> changes;
  cart.MaxHPChanged().Add([&](int delta) { changes.push_back(delta); });
  cart.SetMAXHp(15);
  // Listeners get the change, 15 - 10 = 5, and not the new maximum.
  EXPECT_EQ(changes, std::vector<int>{5});
  EXPECT_EQ(cart.HP(), 10);
  cart.Revive();
  EXPECT_EQ(cart.HP(), 15);
}

TEST_F(DamageableTest, OnlyTheSameSideHeals) {
  Damageable& member = stage.Make("Member", Team::Player);
  // Leaves 4 of 10 points, so a refused heal and an accepted one give different results.
  member.DealDamage(6, Team::Enemy, {});
  std::vector<int> heals;
  member.OnHeal().Add([&](int value) { heals.push_back(value); });
  member.Heal(3, Team::Enemy);
  // Neitral may hurt everyone but heals no other side.
  member.Heal(3, Team::Neitral);
  member.Heal(30, Team::Player);
  // The event carries the 30 points asked for, though only 6 fit under the maximum. The refused
  // heals raise nothing.
  EXPECT_EQ(heals, std::vector<int>{30});
  EXPECT_EQ(member.HP(), 10);
}

// The registries: who is listed, under which side, in which order.
struct DamageableRegistryTest : DamageableTest {
  // Members are built in the order they are declared and the lists keep the order of joining.
  // Moving these lines would change the expected lists, where grunt comes before brute.
  Damageable& member = stage.Make("Member", Team::Player);
  Damageable& grunt = stage.Make("Grunt", Team::Enemy);
  Damageable& loner = stage.Make("Loner", Team::Neitral);
  Damageable& brute = stage.Make("Brute", Team::Enemy);

  static std::vector<Damageable*> AliveOpponents(Team team) {
    return Listed(Damageable::GetAllAllivedEnemysOfTeam(team));
  }
  // Unlike AliveOpponents, this includes the dead, so comparing the two tells a dead one from one
  // that is not listed at all.
  static std::vector<Damageable*> Opponents(Team team) { return Listed(Damageable::GetAllDamageablesOfTeam(team)); }
};

TEST_F(DamageableRegistryTest, EachSideFindsTheOtherAndNeitralFindsBothPlayersFirst) {
  EXPECT_EQ(AliveOpponents(Team::Player), (std::vector<Damageable*>{&grunt, &brute}));
  EXPECT_EQ(AliveOpponents(Team::Enemy), std::vector<Damageable*>{&member});
  // The loner is not among its own opponents, although a Neitral hit on another Neitral lands.
  EXPECT_EQ(AliveOpponents(Team::Neitral), (std::vector<Damageable*>{&member, &grunt, &brute}));
  EXPECT_EQ(Listed(Damageable::GetAll(Team::Neitral)), std::vector<Damageable*>{&loner});
  // The sides' lists are the registry's own, read in place.
  EXPECT_EQ(Damageable::GetAllAllivedEnemysOfTeam(Team::Player).Items().data(),
            Damageable::GetAllAllivedEnemysOfTeam(Team::Player).Items().data());
}

TEST_F(DamageableRegistryTest, ASideOutsideTheThreeIsRefused) {
  // The cast compiles for a number that names no side, so the refusal has to come at run time.
  const auto bad = static_cast<Team>(3);
  EXPECT_THROW(Damageable::GetAllAllivedEnemysOfTeam(bad), std::out_of_range);
  EXPECT_THROW(Damageable::GetAllDamageablesOfTeam(bad), std::out_of_range);
  EXPECT_THROW(Damageable::GetAll(bad), std::out_of_range);
  EXPECT_THROW(member.SetCurrentTeam(bad), std::out_of_range);
  // The refused change must leave the old side in place, so the value has to be checked before it
  // is stored.
  EXPECT_EQ(member.CurrentTeam(), Team::Player);
}

TEST_F(DamageableRegistryTest, DisablingLeavesBothRegistriesAndEnablingComesBackAtTheEnd) {
  struct Case {
    const char* name;
    void (*off)(Damageable&);
    void (*on)(Damageable&);
  };
  const Case cases[] = {
      {"component", [](Damageable& d) { d.SetEnabled(false); }, [](Damageable& d) { d.SetEnabled(true); }},
      {"object", [](Damageable& d) { d.gameObject().SetActive(false); },
       [](Damageable& d) { d.gameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.off(grunt);
    EXPECT_EQ(AliveOpponents(Team::Player), std::vector<Damageable*>{&brute});
    EXPECT_EQ(Opponents(Team::Player), std::vector<Damageable*>{&brute});
    c.on(grunt);
    // Enabling appends: grunt was ahead of brute and now comes after it.
    EXPECT_EQ(AliveOpponents(Team::Player), (std::vector<Damageable*>{&brute, &grunt}));
    EXPECT_EQ(grunt.HP(), 10) << "hit points survive";
    // Sending brute through the same cycle puts it behind grunt again, which restores the starting
    // order for the next case.
    c.off(brute);
    c.on(brute);
  }
}

TEST_F(DamageableRegistryTest, ADeadOneComesBackEnabledButNotAlive) {
  grunt.Kill();
  grunt.SetEnabled(false);
  grunt.SetEnabled(true);
  // Enabling brings it back to the list of all Damageables, but the alive list also asks whether
  // it is alive, and a disable and enable does not revive.
  EXPECT_EQ(AliveOpponents(Team::Player), std::vector<Damageable*>{&brute});
  EXPECT_EQ(Opponents(Team::Player), (std::vector<Damageable*>{&brute, &grunt}));
}

TEST_F(DamageableRegistryTest, ChangingSidesMovesBetweenTheListsOfBoth) {
  grunt.SetCurrentTeam(Team::Player);
  EXPECT_EQ(AliveOpponents(Team::Player), std::vector<Damageable*>{&brute});
  // The one that changes sides joins the end of its new list, behind those already there.
  EXPECT_EQ(AliveOpponents(Team::Enemy), (std::vector<Damageable*>{&member, &grunt}));
  EXPECT_EQ(Opponents(Team::Enemy), (std::vector<Damageable*>{&member, &grunt}));
  // A member that dies becomes Neitral from its death handler, while it still reads alive.
  member.OnDeath().Add([this] { member.SetCurrentTeam(Team::Neitral); });
  // The handler changes the side in the middle of the death, so the steps that follow it must work
  // with the new side. Afterwards member is off the alive list that Enemy reads and is listed
  // once, dead, under Neitral after loner.
  member.Kill();
  EXPECT_EQ(AliveOpponents(Team::Enemy), std::vector<Damageable*>{&grunt});
  EXPECT_EQ(Listed(Damageable::GetAll(Team::Neitral)), (std::vector<Damageable*>{&loner, &member}));
  EXPECT_EQ(AliveOpponents(Team::Neitral), (std::vector<Damageable*>{&grunt, &brute}));
}

TEST_F(DamageableRegistryTest, ADisabledOneChangingSidesIsListedOnlyOnceEnabled) {
  loner.SetEnabled(false);
  // While disabled, it is in no list: the change only sets the side, and enabling uses that side
  // to pick the list it joins.
  loner.SetCurrentTeam(Team::Enemy);
  EXPECT_EQ(Opponents(Team::Player), (std::vector<Damageable*>{&grunt, &brute}));
  EXPECT_TRUE(Listed(Damageable::GetAll(Team::Neitral)).empty());
  loner.SetEnabled(true);
  EXPECT_EQ(AliveOpponents(Team::Player), (std::vector<Damageable*>{&grunt, &brute, &loner}));
}

TEST_F(DamageableRegistryTest, ADestroyedOneIsNeverListedAndItsHandlesReadEmpty) {
  // The handle can be asked after the object is gone. The reference grunt cannot, so nothing below
  // reads through it.
  engine::Handle<Damageable> held = &grunt;
  stage.world.Destroy(grunt.gameObject());
  stage.world.FlushDestroyed();
  EXPECT_EQ(held, nullptr);
  EXPECT_EQ(AliveOpponents(Team::Player), std::vector<Damageable*>{&brute});
  EXPECT_EQ(Opponents(Team::Player), std::vector<Damageable*>{&brute});

  // Disabled first, then destroyed while its object was never active again.
  engine::Handle<Damageable> heldBrute = &brute;
  // Deactivation has already taken brute off the lists, so its destruction runs with nothing left
  // to remove and must still empty the handle.
  brute.gameObject().SetActive(false);
  stage.world.Destroy(brute.gameObject());
  stage.world.FlushDestroyed();
  EXPECT_EQ(heldBrute, nullptr);
  EXPECT_TRUE(AliveOpponents(Team::Player).empty());
}

TEST_F(DamageableRegistryTest, OneMadeOnAnInactiveObjectJoinsAtItsFirstActivation) {
  auto& object = stage.Scene().CreateObject("Sleeper");
  object.SetActive(false);
  auto& sleeper = object.AddComponent<Damageable>();
  // The side is set before the object has ever been active, so it must be remembered until the
  // first activation puts it on a list.
  sleeper.SetCurrentTeam(Team::Enemy);
  EXPECT_EQ(Opponents(Team::Player), (std::vector<Damageable*>{&grunt, &brute}));
  object.SetActive(true);
  // It is on the alive list without a call to Revive, so a new Damageable starts out alive.
  EXPECT_EQ(AliveOpponents(Team::Player), (std::vector<Damageable*>{&grunt, &brute, &sleeper}));
}

// Content: the authored fields and the push effects of a template.
TEST_F(DamageableTest, ATemplatesPushEffectsReadTheHitsPush) {
  stage.Write("Prefabs/Enemy", R"({"template": {"name": "Enemy", "components": [
      {"class": "RepulsionDamagableEffect"},
      {"class": "RagdollDirectionDamagableEffect"},
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 20, "_isImmortal": false}}]}})");
  const auto& prefab = dynamic_cast<const engine::Template&>(gametest::ConfigFixture::Store().Load("Prefabs/Enemy"));
  engine::GameObject& enemy = engine::Instantiate(prefab, stage.Scene());
  auto& damageable = *enemy.GetComponent<Damageable>();
  EXPECT_EQ(damageable.CurrentTeam(), Team::Enemy);
  // Nobody revived it: loading a template with a maximum of 20 also fills the bar to 20.
  EXPECT_EQ(damageable.HP(), 20);

  // The direction times 5 is a push of (3, 2.5, 4).
  const game::RepulsionParameter push(glm::vec3(0.6f, 0.5f, 0.8f), 5.0f);
  // The array holds a pointer to push and not a copy, so push has to live through the calls below.
  const game::IDamageParameter* parameters[] = {&push};
  damageable.DealDamage(1, Team::Player, parameters);
  damageable.DealDamage(1, Team::Player, {});
  damageable.DealDamage(1, Team::Player, parameters);

  const glm::vec3 sum = enemy.GetComponent<game::RepulsionDamagableEffect>()->CurrentPunchForce();
  // Two of the three hits carry the push, so the sum is 3 + 3 = 6 here and 4 + 4 = 8 in z. The hit
  // without parameters adds nothing.
  EXPECT_FLOAT_EQ(sum.x, 6.0f);
  EXPECT_FLOAT_EQ(sum.y, 0.0f) << "the vertical part of a push is dropped";
  EXPECT_FLOAT_EQ(sum.z, 8.0f);
  const glm::vec3 last = enemy.GetComponent<game::RagdollDirectionDamagableEffect>()->RagdollPower();
  // The ragdoll effect keeps the vertical part, 0.5 * 5 = 2.5, which the repulsion effect drops.
  EXPECT_FLOAT_EQ(last.y, 2.5f);
  EXPECT_FLOAT_EQ(last.x, 3.0f) << "replaced, not summed";
  EXPECT_EQ(damageable.HP(), 17);
}

}  // namespace

namespace {

// Gunners hit every frame of a fight: a hit heard by listeners allocates nothing.
TEST_F(DamageableTest, AHitHeardByListenersAllocatesNothing) {
  // With 1000 points the target outlives all 51 hits, so no death gets into the measurement.
  Damageable& target = stage.Make("target", Team::Enemy, 1000);
  int heard = 0;
  target.TakeDamage().Add([&](int) { ++heard; });
  target.OnHPChange().Add([&](int) { ++heard; });
  // One hit is dealt before counting starts, so anything allocated once on first use is left out.
  target.DealDamage(1, Team::Player, {});
  const unsigned long long before = test::AllocationCount();
  for (int i = 0; i < 50; ++i) target.DealDamage(1, Team::Player, {});
  EXPECT_EQ(test::AllocationCount() - before, 0u);
  // Two listeners and 51 hits, the first one included, make 102 calls. This shows that the hits
  // measured did reach the listeners.
  EXPECT_EQ(heard, 102);
}

}  // namespace
