/*
 * Checks the merging of squad members into members of the next level: the pass itself, the config
 * behind it, the gate that sets it off and the halt in movement that follows. MergeStage builds a
 * squad from a list of levels and counts the passes the squad announces; the table, gate and hold
 * tests all use it. A pass replaces each full group of one level by a single member of the level
 * above, keeps the others in their order with the new ones behind them, and gathers everyone at
 * the formation's centre.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/core/flow/Player.h"
#include "game/squad/MergeConfig.h"
#include "game/squad/MergeTrigger.h"
#include "game/squad/SquadMerger.h"
#include "game/squad/SquadMovementOnMergeStopTime.h"
#include "game/squad/SquadPositions.h"
#include "game/squad/SquadStage.h"

namespace gametest {
namespace {

using game::Squad;
using game::SquadJoiner;

// A squad made of members of the given merge levels, in that order, and the number of
// merge passes it has announced.
struct MergeStage : SquadStage {
  Squad* squad = nullptr;
  int merges = 0;

  Squad& Build(const std::vector<int>& levels, const std::vector<int>& counts = {3, 2}) {
    squad = &MakeSquad({0}, counts);
    // Away from the origin, so that gathering at the centre cannot be mistaken for a position
    // reset to zero.
    squad->transform().SetPosition({0, 0, -30});
    Frames(1);
    for (int level : levels) squad->ForceCreateAndAttach(Gunner(level));
    // Added once the members are in, so that merges counts only the passes a test sets off. The
    // callback keeps this, so the stage must stay where it is.
    squad->Merged.Add([this] { ++merges; });
    return *squad;
  }
  // Plain pointers serve to compare identity; those of merged members are good only until the
  // frame ends.
  std::vector<SquadJoiner*> Members() const {
    std::vector<SquadJoiner*> members;
    for (const auto& member : squad->Joiners()) members.push_back(member.Get());
    return members;
  }
  std::vector<int> Levels() const {
    std::vector<int> levels;
    for (const auto& member : squad->Joiners()) levels.push_back(member->LevelIndex());
    return levels;
  }
};

struct MergeCase {
  const char* name;
  std::vector<int> counts;  // CountsForNextLevel of levels 0 and 1
  std::vector<int> levels;  // the members before
  std::vector<std::size_t> kept;  // which of them remain, in their new order
  std::vector<int> made;  // the levels of the new members behind them
};

class MergePass : public testing::Test, public MergeStage, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergePass, ReplacesGroupsByTheNextLevelAndGathersEveryoneAtTheCentre) {
  const MergeCase& c = GetParam();
  Build(c.levels, c.counts);
  // Taken before the pass, because the kept indexes of a case refer to this order.
  const std::vector<SquadJoiner*> before = Members();
  game::SquadMerger::Merge(*squad);

  const std::vector<SquadJoiner*> after = Members();
  ASSERT_EQ(after.size(), c.kept.size() + c.made.size()) << testing::PrintToString(Levels());
  // Compared by address: a kept member must be the same object, not a new one of the same level.
  for (std::size_t i = 0; i < c.kept.size(); ++i) EXPECT_EQ(after[i], before[c.kept[i]]) << "kept member " << i;
  for (std::size_t i = 0; i < c.made.size(); ++i) {
    const SquadJoiner& made = *after[c.kept.size() + i];
    EXPECT_EQ(made.LevelIndex(), c.made[i]);
    // A made member must be a new object, not an old one with its level raised.
    EXPECT_THAT(before, testing::Not(testing::Contains(&made)));
  }
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i]->IndexInSquad(), static_cast<int>(i));
    EXPECT_EQ(after[i]->transform().Position(), glm::vec3(0, 0, -30)) << "gathered at the formation's centre";
  }
  // One announcement for the whole pass, however many groups it merged, even when there were none.
  EXPECT_EQ(merges, 1);
  // The leader may have been merged away, so the player's centre must follow whoever comes first
  // now.
  EXPECT_EQ(&squad->gameObject().GetComponent<game::Player>()->CenterTransform(), &after.front()->transform());

  // The merged ones left neutral and immortal, and are gone at the end of the frame.
  std::vector<engine::Handle<SquadJoiner>> merged;
  for (SquadJoiner* member : before) {
    if (std::find(after.begin(), after.end(), member) != after.end()) continue;
    EXPECT_EQ(member->AttachedSquad(), nullptr);
    EXPECT_TRUE(member->gameObject().GetComponent<game::Damageable>()->IsImmortal());
    // A handle compares equal to null once its object is destroyed, whereas the plain pointers in
    // before would dangle after the next frame.
    merged.emplace_back(member);
  }
  // Makes sure the loop above did not pass merely because it found nobody.
  EXPECT_EQ(merged.size(), before.size() - c.kept.size());
  Frames(1);
  for (const auto& member : merged) EXPECT_EQ(member, nullptr);
}

// FiveByTwos ends with two members of level 1 although two would make a group: members made in a
// pass do not merge again in it. In GroupsInOrder level 1 appears first, so its new member of
// level 2 comes before the one of level 1. A count of 0 turns merging off for that level.
INSTANTIATE_TEST_SUITE_P(
    Table, MergePass,
    testing::Values(
        // Four of level 0 by threes and one of level 1: the three earliest make one of level 1.
        MergeCase{"TheExample", {3, 2}, {0, 0, 0, 0, 1}, {3, 4}, {1}},
        MergeCase{"FiveByTwosMakeTwoAndOneStays", {2, 2}, {0, 0, 0, 0, 0}, {4}, {1, 1}},
        MergeCase{"GroupsInOrderOfFirstAppearance", {2, 2}, {1, 0, 1, 0}, {}, {2, 1}},
        MergeCase{"OneShortStaysButStillGathers", {3, 2}, {0, 0, 1}, {0, 1, 2}, {}},
        MergeCase{"TheTopLevelNeverMerges", {3, 2}, {2, 2, 2, 2}, {0, 1, 2, 3}, {}},
        MergeCase{"AZeroCountMergesNothing", {0, 2}, {0, 0}, {0, 1}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MergeConfigContent, ALevelWithoutItsCharacterIsRefused) {
  ConfigFixture fixture;
  fixture.WriteConfig("MergeConfig", R"({"class": "MergeConfig", "fields": {"Levels": [{"CountsForNextLevel": 3}]}})");
  try {
    ConfigFixture::Store().Load("Configs/MergeConfig");
    // Reached only if Load did not throw; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.First().pointer, "/fields/Levels/0");
    EXPECT_THAT(e.First().reason, testing::HasSubstr("required field 'Prefab'"));
  }
}

// A gate 10 units to the right of the squad's centre.
struct Gate : testing::Test, MergeStage {
  game::MergeTrigger* gate = nullptr;
  int started = 0;

  Gate() {
    // With the default count of 3, these four hold one full group and one member over.
    Build({0, 0, 0, 0});
    gate = Spawn(R"({"name": "Gate", "position": [10, 0, -30], "components": [
        {"class": "SphereCollider", "fields": {"radius": 1, "isTrigger": true}}, {"class": "MergeTrigger"}]})")
               .GetComponent<game::MergeTrigger>();
    gate->Events().StartMerge.AddListener([this] { ++started; });
    Frames(2);
  }
  // The position is set directly, so nobody touches what lies between; the two frames let the
  // trigger notice the change.
  void Walk(engine::Component& who, glm::vec3 to) {
    who.transform().SetPosition(to);
    Frames(2);
  }
};

TEST_F(Gate, OnlyTheLeaderSetsItOffAndOnlyOnce) {
  const glm::vec3 inside{10, 0, -30};
  // Each walks through the gate alone, so that no member recruits the free character.
  SquadJoiner& free = Free({40, 0, 0});
  Walk(free, inside);
  Walk(free, {40, 0, 0});
  engine::GameObject& enemy = Spawn(R"({"name": "Enemy", "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 10}},
      {"class": "SphereCollider", "fields": {"radius": 0.4, "isTrigger": true}},
      {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}}]})");
  Walk(*enemy.GetComponent<game::Damageable>(), inside);
  Walk(*enemy.GetComponent<game::Damageable>(), {-40, 0, 0});
  // A member of the squad, but not its leader, who is member 0.
  Walk(Member(*squad, 1), inside);
  EXPECT_EQ(merges, 0) << "second member, free character, enemy";
  EXPECT_FALSE(gate->IsMerged());

  Walk(Member(*squad, 0), inside);
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(gate->IsMerged());
  // Three of the four became one of level 1, and the fourth stayed in front.
  EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));

  // The earliest three were merged away, so member 0 is now another character than the one that
  // set the gate off. The gate must remember that it is spent, not who used it.
  Walk(Member(*squad, 0), {0, 0, -30});
  Walk(Member(*squad, 0), inside);
  EXPECT_EQ(merges, 1) << "a spent gate";
  EXPECT_EQ(started, 1);
}

TEST(MergeHold, EachMergeHoldsTheSquadForTheFullDelay) {
  MergeStage stage;
  Squad& squad = stage.Build({0});
  auto& hold = *squad.gameObject().GetComponent<game::SquadMovementOnMergeStopTime>();
  // OverrideDirection changes dir in place, so this gives the movement left of a wish for (5, 0,
  // 1).
  const auto velocity = [&] {
    glm::vec3 dir{5, 0, 1};
    hold.OverrideDirection(squad.transform().Position(), dir);
    return dir;
  };
  EXPECT_EQ(velocity(), glm::vec3(5, 0, 1)) << "free";
  // A lone member has nothing to merge with, yet the pass still starts the hold.
  game::SquadMerger::Merge(squad);
  EXPECT_EQ(velocity(), glm::vec3(0)) << "held";
  stage.Seconds(0.5);
  game::SquadMerger::Merge(squad);
  stage.Seconds(0.7);
  EXPECT_TRUE(hold.IsMerged()) << "1.2 s after the first merge, 0.7 s after the second";
  // Now 1.1 s after the second merge. The delay thus lies between 0.7 and 1.1 s; counted from the
  // first merge, it would have run out before the check at 1.2 s.
  stage.Seconds(0.4);
  EXPECT_FALSE(hold.IsMerged());
  EXPECT_EQ(velocity(), glm::vec3(5, 0, 1));
}

}  // namespace
}  // namespace gametest
