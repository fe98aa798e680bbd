/*
 * Checks how characters behave inside and outside a squad: bonuses, recruiting, death, animation,
 * holding still and touching a trigger. Each test builds its own CharacterStage, changes something
 * through game events, positions or input, runs frames, and reads the components back. Some
 * expectations are read before another frame runs, to pin down what has to happen at once.
 * Distances and frame counts rest on the stage's numbers: steps of 0.02 s, walking speed 5 and an
 * inner ring of radius 2.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cart/NavMeshMovement.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/AI.h"
#include "game/combat/guns/Gun.h"
#include "game/economy/CurrencyCollector.h"
#include "game/squad/SquadPositions.h"
#include "game/squad/characters/CharacterAnimator.h"
#include "game/squad/characters/CharacterStage.h"

namespace gametest {
namespace {

// Relies on the template having a child named "Visual" that carries the animator, as kGunner does;
// neither lookup is checked for null.
engine::Animator& AnimatorOf(const game::Character& character) {
  return *character.gameObject().Find("Visual")->GetComponent<engine::Animator>();
}
// Returns the material the body wears at this moment. Tests compare it by address with MaterialAt,
// which works because the store hands out one object per path.
engine::Material* DressOf(const game::Character& character) {
  return character.gameObject().Find("Visual")->Find("Body")->GetComponent<engine::MeshRenderer>()->GetMaterial();
}
engine::Material* MaterialAt(const std::string& path) { return &dynamic_cast<engine::Material&>(ConfigFixture::Store().Load(path)); }
glm::vec3 At(const game::Character& character) { return character.transform().Position(); }

// An enemy that outlives every test, standing at `at`.
game::Damageable& Enemy(CharacterStage& stage, glm::vec3 at) {
  engine::GameObject& object = stage.world.ActiveScene().CreateObject("Enemy");
  object.transform().SetPosition(at);
  // The team and maximum are set in code because no template fills them in. Revive comes last so
  // that it works with the raised maximum.
  auto& enemy = object.AddComponent<game::Damageable>();
  enemy.SetCurrentTeam(game::DamageableTeam::Enemy);
  enemy.SetMAXHp(1000000);
  enemy.Revive();
  return enemy;
}

// The bonus is worked out from the template's 100 each time: index 1 gives 100 + 20 = 120, and
// index 2 gives 100 + 30 = 130. Adding to the previous result would give 150, and the repeated
// announcement would raise it further.
TEST(CharacterUpgrades, EveryCharacterWearsTheBonusesBoughtSoFarRecomputedFromItsTemplate) {
  CharacterStage stage(2, /*healthLevel=*/1, /*damageLevel=*/1);
  game::Character& free = stage.Free({10, 0, 10});
  stage.Frame();
  std::vector<game::Character*> everyone{&stage.Member(0), &stage.Member(1), &free};
  for (game::Character* character : everyone) {
    EXPECT_EQ(character->Damageable1()->MAXHp(), 120) << character->Describe();
    EXPECT_EQ(character->Damageable1()->HP(), 120) << "at full health";
    EXPECT_EQ(character->Gun1()->AdditionDamage(), 4);
  }
  // Wounds one member so that the later check shows a purchase also refills health, from 50 to
  // 130.
  stage.Member(0).Damageable1()->SetHP(50);

  ASSERT_TRUE(CharacterStage::Item("Shop/Health").TryBuy());
  CharacterStage::Item("Shop/Health").SetCurrentUpgradeIndex(2);  // the same level announced again

  for (game::Character* character : everyone) {
    EXPECT_EQ(character->Damageable1()->MAXHp(), 130) << character->Describe() << ": never added twice";
    EXPECT_EQ(character->Damageable1()->HP(), 130);
  }
}

TEST(CharacterUpgrades, AHealthLadderOfTheWrongKindLeavesTheCharacterWithoutBonusesInsteadOfCrashing) {
  CharacterStage stage(0, 1, 1);
  std::string wrong = CharacterStage::kGunner;
  const std::string health = R"("HealthUpgrade": "Shop/Health")";
  // If the searched text were no longer in kGunner, find would return npos and replace would
  // throw, so a reworded template cannot slip through unnoticed.
  wrong.replace(wrong.find(health), health.size(), R"("HealthUpgrade": "Shop/Damage")");
  stage.Write("Prefabs/WrongLadder", R"({"template": )" + wrong + "}");
  game::Character& character = *stage.Spawn("Prefabs/WrongLadder", {5, 0, 5}).GetComponent<game::Character>();
  stage.Frames(2);
  EXPECT_EQ(character.Damageable1()->MAXHp(), 100);
  // Damage level 1 is worth 4 on a valid character, so 0 here shows that the wrong health ladder
  // holds back the damage bonus as well.
  EXPECT_EQ(character.Gun1()->AdditionDamage(), 0);
}

TEST(FreeCharacter, StandsAndCollectsNothingUntilAMemberTouchesItThenWalksToTheLastSlot) {
  CharacterStage stage(3);
  CharacterStage::PlayLevel();
  game::Character& free = stage.Free({10, 0, 10});
  stage.Frames(20);
  EXPECT_EQ(At(free), glm::vec3(10, 0, 10));
  EXPECT_FALSE(free.Movement()->Enabled());
  EXPECT_FALSE(free.AI1()->Enabled());
  EXPECT_FALSE(free.Collector()->Enabled());
  EXPECT_EQ(DressOf(free), MaterialAt("materials/Free"));
  EXPECT_EQ(DressOf(stage.Member(0)), MaterialAt("materials/Member"));
  EXPECT_EQ(AnimatorOf(stage.Member(0)).CurrentState().name, "Idle");

  // Right beside the member on slot 1, straight ahead of the squad.
  free.transform().SetPosition({0, 0, 2.5f});
  // At z = 2.5 the free one is half a unit from slot 1 at z = 2. Both capsules have radius 0.4, so
  // they overlap at any distance below 0.8.
  stage.Frames(2);

  ASSERT_EQ(free.Joiner()->AttachedSquad(), &stage.Squad());
  // Members 0, 1 and 2 are already there, so the newcomer is appended as 3.
  EXPECT_EQ(free.Joiner()->IndexInSquad(), 3);
  EXPECT_TRUE(free.Movement()->Enabled());
  EXPECT_TRUE(free.AI1()->Enabled());
  EXPECT_TRUE(free.Collector()->Enabled());
  EXPECT_EQ(DressOf(free), MaterialAt("materials/Member"));
  // Two seconds of walking; at speed 5 the 4.5 units from z = 2.5 to z = -2 take about 0.9 s.
  stage.Frames(100);
  EXPECT_LT(glm::distance(At(free), game::SquadPositions::GetWorldPosition(*free.Joiner())), 0.2f);
  EXPECT_LT(glm::distance(At(free), glm::vec3(0, 0, -2)), 0.2f) << "slot 3 of the inner ring";
}

TEST(DyingMember, LeavesAtOnceItsGunFallsSilentAndItsBodyStays) {
  CharacterStage stage(3);
  CharacterStage::PlayLevel();
  // Member 1 stands near z = 2, about 5 units from this enemy and well within the attack distance
  // of 8.
  Enemy(stage, {0, 0, 7});
  stage.Frames(10);
  game::Character& dying = stage.Member(1);
  game::Character& last = stage.Member(2);
  ASSERT_TRUE(dying.Gun1()->IsAutoShot()) << "an enemy in range";
  int shots = 0;
  // No frame runs between this subscription and the kill, so a counted shot could only come from a
  // gun still firing after death.
  auto counting = dying.Gun1()->DoShot.Add([&](game::Bullet* const&) { ++shots; });

  dying.Damageable1()->Kill();

  // These checks come before another frame runs: leaving the squad, closing the gap and silencing
  // the gun all happen within Kill().
  EXPECT_EQ(dying.Joiner()->AttachedSquad(), nullptr);
  EXPECT_EQ(stage.Squad().Joiners().size(), 2u);
  EXPECT_EQ(last.Joiner()->IndexInSquad(), 1) << "the member behind closes up";
  EXPECT_FALSE(dying.Joiner()->Enabled()) << "never recruited again";
  EXPECT_FALSE(dying.Gun1()->Enabled());
  EXPECT_FALSE(dying.Gun1()->IsAutoShot());
  EXPECT_EQ(dying.Damageable1()->CurrentTeam(), game::DamageableTeam::Neitral);
  const glm::vec3 fell = At(dying);
  // One second. With 0.1 s between shots a working gun would fire about ten times, and the member
  // moving up has time for the roughly 2.8 units between neighbouring slots.
  stage.Frames(50);
  EXPECT_EQ(shots, 0);
  EXPECT_LT(glm::distance(At(dying), fell), 0.3f) << "it stays near where it fell";
  EXPECT_EQ(AnimatorOf(dying).CurrentState().name, "Death");
  EXPECT_TRUE(dying.gameObject().ActiveInHierarchy());
  EXPECT_LT(glm::distance(At(last), glm::vec3(0, 0, 2)), 0.2f) << "and walks to the slot it moved up to";
}

TEST(CharacterAnimation, EveryLivingMemberRunsWhileTheStickIsHeldAndCheersOnAWin) {
  CharacterStage stage(3);
  CharacterStage::PlayLevel();
  stage.Frames(2);
  // Reads the flags afresh on every call, in squad order, so one lambda serves before, during and
  // after the stick is held.
  auto moving = [&] {
    std::vector<bool> flags;
    for (const auto& joiner : stage.Squad().Joiners()) {
      flags.push_back(AnimatorOf(*joiner->gameObject().GetComponent<game::Character>()).GetBool("IsMove"));
    }
    return flags;
  };
  EXPECT_EQ(moving(), std::vector<bool>({false, false, false}));

  stage.Deflect({60, 0});
  EXPECT_EQ(moving(), std::vector<bool>({true, true, true})) << "the squad stands still (speed 0), the members run";
  stage.Rest();
  EXPECT_EQ(moving(), std::vector<bool>({false, false, false}));

  game::EventManager::Invoke(game::MainEnumEvent::Win);
  // The stick is deflected again after the win, so a false IsMove shows that the flag has stopped
  // following the input rather than that there was none.
  stage.Deflect({60, 0});
  for (const auto& joiner : stage.Squad().Joiners()) {
    const engine::Animator& animator = AnimatorOf(*joiner->gameObject().GetComponent<game::Character>());
    EXPECT_EQ(animator.CurrentState().name, "Finish");
    EXPECT_FALSE(animator.GetBool("IsMove")) << "no longer updated after the win";
  }
}

TEST(CharacterMovement, OnlyAMemberCanBeHeldStillAndTheEndOfAHitReactionLetsItWalkOn) {
  CharacterStage stage(1);
  game::Character& free = stage.Free({10, 0, 10});
  game::Character& member = stage.Member(0);
  stage.Frame();

  EXPECT_FALSE(free.TryBlockMovement());
  EXPECT_TRUE(member.TryBlockMovement());
  EXPECT_FALSE(member.Movement()->Enabled());
  // Calls the handler directly with the event name, in place of an animation clip that would send
  // it.
  member.gameObject().Find("Visual")->GetComponent<game::CharacterAnimator>()->OnAnimationEvent("A_EndTakingDamage");
  EXPECT_TRUE(member.Movement()->Enabled());
}

TEST(PlayerCollisionEnteredTest, AnswersTheTouchOfASquadMemberOnly) {
  CharacterStage stage(1);
  // The pad's event is wired to a probe that records the call, so a touch can be read back as
  // text.
  stage.Write("Prefabs/Pad", R"({"template": {"name": "Pad", "components": [
      {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
      {"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 1}},
      {"class": "WiringProbe", "id": "probe"},
      {"class": "PlayerCollisionEntered", "fields": {"PlayerEntered": [{"target": "probe", "method": "Ping"}]}}]}})");
  stage.Spawn("Prefabs/Pad", {10, 0, 10});
  CharacterStage::PlayLevel();
  // Puts the free character right on the pad, so the silence that follows is due to its having no
  // squad and not to distance.
  stage.Free({10, 0, 10});
  stage.Frames(3);
  EXPECT_TRUE(WiringProbe::Take().empty()) << "a free character";

  stage.Member(0).transform().SetPosition({10, 0, 10});
  stage.Frames(3);
  // Exactly one entry after three frames of contact: the pad answers the start of the touch, not
  // each frame of it.
  EXPECT_EQ(WiringProbe::Take(), std::vector<std::string>{"Pad.Ping"});
}

}  // namespace
}  // namespace gametest
