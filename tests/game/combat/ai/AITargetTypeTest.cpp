/*
 * Checks how a target kind and an asking side are turned into a damageable or its game object. The
 * fixture places four members of the player's side around the origin and kills one, and the
 * lookups then run from the origin.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/combat/ai/AITargetType.h"
#include "game/combat/enemies/EnemyStage.h"

namespace gametest {
namespace {

struct TargetKinds : testing::Test, EnemyStage {
  // The player root stands farthest; two members at the same distance, then a nearer one
  // that is dead.
  game::Damageable& player = Member({10, 0, 0}, 0.5f, /*isPlayer=*/true);
  game::Damageable& left = Member({-2, 0, 0});
  game::Damageable& right = Member({2, 0, 0});
  // At distance 1 it would beat the two at distance 2 if the dead were counted.
  game::Damageable& dead = Member({0, 0, 1});

  // Runs after the member initialisers, so all four are registered before one dies.
  TargetKinds() { dead.Kill(); }
};

TEST_F(TargetKinds, PlayerIsThePlayerRootAndNearestEnemyTheNearestLivingOpponent) {
  // The last case expects null because the stage holds no member of the enemy side.
  const struct {
    game::AITargetType kind;
    game::DamageableTeam side;
    game::Damageable* expected;
  } cases[] = {
      {game::AITargetType::Player, game::DamageableTeam::Enemy, &player},
      // Equal distances: the earlier entry of the alive registry wins.
      {game::AITargetType::NearestEnemy, game::DamageableTeam::Enemy, &left},
      {game::AITargetType::NearestEnemy, game::DamageableTeam::Player, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(game::FindAITargetDamageable(c.kind, c.side, {0, 0, 0}), c.expected);
    EXPECT_EQ(game::FindAITargetObject(c.kind, c.side, {0, 0, 0}), c.expected ? &c.expected->gameObject() : nullptr);
  }
}

// Two other members are still alive here, and neither may stand in for the player.
TEST_F(TargetKinds, WithoutAPlayerThereIsNoPlayerTarget) {
  world.Destroy(player.gameObject());
  Frames(1);
  EXPECT_EQ(game::FindAITargetObject(game::AITargetType::Player, game::DamageableTeam::Enemy, {}), nullptr);
  EXPECT_EQ(game::FindAITargetDamageable(game::AITargetType::Player, game::DamageableTeam::Enemy, {}), nullptr);
}

TEST_F(TargetKinds, AKindOutsideTheEnumerationIsOutOfRange) {
  // The cast gives a value that neither kind in the table above has.
  const auto bad = static_cast<game::AITargetType>(2);
  EXPECT_THROW(game::FindAITargetObject(bad, game::DamageableTeam::Enemy, {}), std::out_of_range);
  EXPECT_THROW(game::FindAITargetDamageable(bad, game::DamageableTeam::Enemy, {}), std::out_of_range);
}

}  // namespace
}  // namespace gametest
