/*
 * Follows a squad's membership from its first frame to its last leave: filling from the shop
 * ladder, growing by purchase or by touch, closing gaps, and failing the level when nobody is
 * left. Tests write their content through MakeSquad, run a frame so that the members exist, then
 * act through Attach, Detach, the shop item or physics contacts. Members are found by index, and
 * an index shifts when an earlier member goes, so tests keep references taken beforehand. The last
 * tests cover content refused at load and the slot layout of RingSquadPositions.
 */
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/scene/Transform.h"
#include "game/combat/Damageable.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/Player.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/squad/RingSquadPositions.h"
#include "game/squad/SquadPositions.h"
#include "game/squad/SquadStage.h"

namespace gametest {
namespace {

using game::DamageableTeam;
using game::Squad;
using game::SquadJoiner;
using game::SquadPositions;

void ExpectNearMember(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The formation's slots of the squad template, in order.
const std::vector<glm::vec3>& Slots(const Squad& squad) { return squad.SquadPositions()->LocalPositions(); }

struct SquadTest : testing::Test, SquadStage {};

// The save is new, so the ladder stands at index 0 and the squad gets 3 members, not 5.
TEST_F(SquadTest, ALevelStartsWithTheUpgradesCountOfMembersOnTheFirstSlots) {
  Squad& squad = MakeSquad({3, 5});
  EXPECT_TRUE(squad.Joiners().empty()) << "made before its first frame";
  Frames(1);
  ASSERT_EQ(squad.Joiners().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const SquadJoiner& member = Member(squad, i);
    EXPECT_EQ(member.IndexInSquad(), static_cast<int>(i));
    EXPECT_EQ(member.AttachedSquad(), &squad);
    // The squad stands at the origin, so its local slots can be compared with world positions.
    ExpectNearMember(member.transform().Position(), Slots(squad)[i], "on slot " + std::to_string(i));
    EXPECT_EQ(member.transform().Parent(), squad.transform().Parent()) << "a sibling, not carried by the body";
    const auto& damageable = *member.gameObject().GetComponent<game::Damageable>();
    // The template starts the character as Neitral, so this team shows that joining changed it.
    EXPECT_EQ(damageable.CurrentTeam(), DamageableTeam::Player);
    EXPECT_FALSE(damageable.IsImmortal());
  }
}

// boughtLevel is an index into ladder, not a count. Each ladder begins with 3, the size the squad
// has before the purchase, and added is how many members the purchase brings.
struct PurchaseCase {
  const char* name;
  std::vector<int> ladder;
  int boughtLevel;
  int added;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time beside the one in SquadTest.
class SquadPurchase : public SquadTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(SquadPurchase, BeforePlayAddsTheDifferenceAndNeverRemoves) {
  const PurchaseCase& c = GetParam();
  Squad& squad = MakeSquad(c.ladder);
  Frames(1);
  std::vector<SquadJoiner*> announced;
  // The listener compares the index with the list's size at that moment, so it fails if a member
  // is announced before it is listed, or if several are listed before the first is announced.
  squad.CreatedFromUpgrade().Add([&](SquadJoiner& member) {
    EXPECT_EQ(member.IndexInSquad(), static_cast<int>(squad.Joiners().size()) - 1) << "announced once listed";
    announced.push_back(&member);
  });
  // No frame runs after this call, so the new members have to be there when it returns.
  SquadSize().SetCurrentUpgradeIndex(c.boughtLevel);
  ASSERT_EQ(squad.Joiners().size(), 3u + static_cast<std::size_t>(c.added));
  ASSERT_EQ(announced.size(), static_cast<std::size_t>(c.added));
  for (std::size_t i = 0; i < announced.size(); ++i) EXPECT_EQ(announced[i], &Member(squad, 3 + i));
}

// From 3, a count of 5 adds 5 - 3 = 2, while 3 and 2 add nothing and leave the three members in
// place. The last case selects index 0, which is already current.
INSTANTIATE_TEST_SUITE_P(Table, SquadPurchase,
                         testing::Values(PurchaseCase{"ThreeToFive", {3, 5}, 1, 2},
                                         PurchaseCase{"ToAnEqualCount", {3, 3}, 1, 0},
                                         PurchaseCase{"ToASmallerCount", {3, 2}, 1, 0},
                                         PurchaseCase{"BackToTheFirstLevel", {3, 5}, 0, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// The same step from 3 to 5 adds two members before play; here the level is running, so the size
// stays at 3.
TEST_F(SquadTest, APurchaseDuringPlayWaitsForTheNextLevel) {
  Squad& squad = MakeSquad({3, 5});
  Frames(1);
  PlayLevel();
  SquadSize().SetCurrentUpgradeIndex(1);
  EXPECT_EQ(squad.Joiners().size(), 3u);
}

TEST_F(SquadTest, MembersRecruitFreeCharactersTheyTouchAndRecruitsRecruitInTurn) {
  Squad& squad = MakeSquad({1});
  Frames(1);
  // The tracked value isn't assumed to start at zero, so the test compares the difference from
  // recruitsBefore.
  const auto recruits = [] { return game::VariableTracker::GetDataAnyWay("Squad Recruits").AddIntValue; };
  const int recruitsBefore = recruits();
  // Two pairs of free characters, already touching each other, and a disabled (dead) one.
  SquadJoiner& first = Free({20, 0, 0});
  // Two spheres of radius 0.4 touch when their centres are less than 0.8 apart. Each pair is 0.6
  // apart, and so is the disabled character from the leader on slot 0.
  SquadJoiner& second = Free({20.6f, 0, 0});
  SquadJoiner& loneA = Free({-20, 0, 0});
  SquadJoiner& loneB = Free({-20.6f, 0, 0});
  SquadJoiner& dead = Free({0, 0, 0.6f});
  dead.SetEnabled(false);
  // Gives the contacts time to be found while the leader is still far from both pairs.
  Frames(2);
  EXPECT_EQ(first.AttachedSquad(), nullptr) << "free characters touching each other stay free";
  // The leader touches the first of a pair: the first joins, and pulls in the second it
  // was already touching.
  Member(squad, 0).transform().SetPosition({19.4f, 0, 0});
  // The leader at 19.4 is 0.6 from the first character but 1.2 from the second, out of its own
  // reach. The second can therefore join only through the first, which is why their order in the
  // list is fixed.
  Frames(3);
  ASSERT_EQ(squad.Joiners().size(), 3u);
  EXPECT_EQ(&Member(squad, 1), &first);
  EXPECT_EQ(&Member(squad, 2), &second);
  EXPECT_EQ(recruits() - recruitsBefore, 2) << "a tracked variable: the recruits, not the starting member";
  EXPECT_EQ(first.gameObject().GetComponent<game::Damageable>()->CurrentTeam(), DamageableTeam::Player);
  EXPECT_EQ(loneA.AttachedSquad(), nullptr);
  EXPECT_EQ(loneB.AttachedSquad(), nullptr);
  EXPECT_EQ(dead.AttachedSquad(), nullptr) << "touched by the leader on slot 0 at the start";
  EXPECT_EQ(dead.gameObject().GetComponent<game::Damageable>()->CurrentTeam(), DamageableTeam::Neitral);
}

TEST_F(SquadTest, JoinListenersRunSquadFirstAndSeeTheMemberListed) {
  Squad& squad = MakeSquad({2});
  Frames(1);
  SquadJoiner& recruit = Free({40, 0, 0});
  // One list takes the calls of three events, so it records their order as well as their number.
  std::vector<std::string> calls;
  squad.Joined().Add([&](SquadJoiner& member) {
    calls.push_back("Joined " + std::to_string(member.IndexInSquad()) + "/" + std::to_string(squad.Joiners().size()));
  });
  recruit.Events.OnJoinedToSquad.AddListener([&] { calls.push_back("OnJoinedToSquad"); });
  recruit.JoinedToSquad().Add([&](Squad& to) { calls.push_back(&to == &squad ? "JoinedToSquad" : "another squad"); });
  recruit.Attach(squad);
  // Attaching a member to the squad it is already in raises nothing, so the list below still holds
  // three calls.
  recruit.Attach(squad);
  EXPECT_THAT(calls, testing::ElementsAre("Joined 2/3", "OnJoinedToSquad", "JoinedToSquad"));
}

TEST_F(SquadTest, WhenTheSecondOfFourLeavesTheLaterOnesMoveUpASlot) {
  Squad& squad = MakeSquad({4});
  Frames(1);
  // Taken before anyone leaves, because index 1 will mean the third member once the second is
  // gone.
  SquadJoiner& second = Member(squad, 1);
  SquadJoiner& third = Member(squad, 2);
  SquadJoiner& fourth = Member(squad, 3);
  std::vector<int> leftAt;
  // The index is read inside the listener, so it shows the member's state at the moment the event
  // is raised.
  squad.Leaved().Add([&](SquadJoiner& member) { leftAt.push_back(member.IndexInSquad()); });
  second.Detach();
  EXPECT_EQ(leftAt, std::vector<int>{-1}) << "out of the list when Leaved is raised";
  EXPECT_EQ(second.AttachedSquad(), nullptr);
  const auto& damageable = *second.gameObject().GetComponent<game::Damageable>();
  EXPECT_EQ(damageable.CurrentTeam(), DamageableTeam::Neitral);
  EXPECT_TRUE(damageable.IsImmortal());
  EXPECT_EQ(third.IndexInSquad(), 1);
  EXPECT_EQ(fourth.IndexInSquad(), 2);
  // The check is on the point the member heads for, not on where it stands, since no frame has run
  // to move it.
  ExpectNearMember(SquadPositions::GetDestanationPoint(third), Slots(squad)[1], "third walks to slot 1");
  ExpectNearMember(SquadPositions::GetDestanationPoint(fourth), Slots(squad)[2], "fourth walks to slot 2");
  second.Detach();
  EXPECT_EQ(leftAt.size(), 1u) << "leaving twice raises nothing";
}

TEST_F(SquadTest, TheLastLeaveFailsTheLevelOnce) {
  Squad& squad = MakeSquad({3});
  Frames(1);
  int fails = 0;
  // Counts the Fail events, so that a second one for the same empty squad would show as well.
  game::DisposeContainer subscription = game::EventManager::Add(game::MainEnumEvent::Fail, [&] { ++fails; });
  Member(squad, 1).Detach();
  // Index 0 is used twice for two different members: when the first leaves, the remaining one
  // moves up from index 1 to 0.
  Member(squad, 0).Detach();
  EXPECT_EQ(fails, 0) << "a member remains";
  Member(squad, 0).Detach();
  EXPECT_EQ(fails, 1);
  // Ends the subscription while fails still exists, as the listener holds a reference to that
  // local.
  subscription.Invoke();
}

// The centre isn't fixed when the squad fills: it passes to whoever holds index 0 and falls back
// to the squad's own transform when nobody does.
TEST_F(SquadTest, ThePlayersCentreIsTheLeaderOrTheSquadItself) {
  Squad& squad = MakeSquad({2});
  const game::Player& player = *squad.gameObject().GetComponent<game::Player>();
  // Read before the first frame, when the squad has no members yet.
  EXPECT_EQ(&player.CenterTransform(), &squad.transform()) << "empty";
  Frames(1);
  SquadJoiner& leader = Member(squad, 0);
  SquadJoiner& next = Member(squad, 1);
  EXPECT_EQ(&player.CenterTransform(), &leader.transform());
  leader.Detach();
  EXPECT_EQ(&player.CenterTransform(), &next.transform());
  next.Detach();
  EXPECT_EQ(&player.CenterTransform(), &squad.transform());
}

TEST_F(SquadTest, AMemberDestroyedWithoutLeavingIsForgotten) {
  Squad& squad = MakeSquad({2});
  Frames(1);
  int fails = 0;
  game::DisposeContainer subscription = game::EventManager::Add(game::MainEnumEvent::Fail, [&] { ++fails; });
  SquadJoiner& last = Member(squad, 1);
  // Destroys the object without a call to Detach, so the squad has to drop the member by itself.
  // The frame that follows completes this, and the other member moves from index 1 to 0.
  world.Destroy(Member(squad, 0).gameObject());
  Frames(1);
  ASSERT_EQ(squad.Joiners().size(), 1u);
  EXPECT_EQ(last.IndexInSquad(), 0);
  subscription.Invoke();
}

TEST_F(SquadTest, AMemberBeyondTheLastSlotStandsAtTheSquadsCentre) {
  // The formation has 1 + 4 + 8 = 13 slots, so index 12 is the last with a slot and index 13 has
  // none.
  Squad& squad = MakeSquad({14});
  // Moved away from the origin so that the squad's centre can be told apart from the world's.
  squad.transform().SetPosition({3, 0, 1});
  Frames(1);
  ASSERT_EQ(squad.Joiners().size(), 14u);
  ExpectNearMember(SquadPositions::GetWorldPosition(Member(squad, 12)), glm::vec3(3, 0, 1) + Slots(squad)[12], "last slot");
  ExpectNearMember(SquadPositions::GetWorldPosition(Member(squad, 13)), {3, 0, 1}, "beyond it");
}

TEST_F(SquadTest, ATemplateWithoutItsFormationOrLadderIsRefusedAtLoad) {
  // Writes Shop/SquadSize first, so that the ladder the first case names can be found and the
  // formation is the only thing it lacks.
  WriteSquadContent(*this, {1});
  // The first case leaves SquadPositions out altogether. The second names its formation properly
  // but sets CountsUpgrades to null, which is refused just as an absent field is.
  const struct {
    std::string components;
    const char* reason;
  } cases[] = {
      {R"({"class": "Squad", "fields": {"CountsUpgrades": "Shop/SquadSize"}})",
       "required field 'SquadPositions' of Squad is not set"},
      {R"({"class": "Squad", "fields": {"SquadPositions": "ring", "CountsUpgrades": null}}, {"class": "RingSquadPositions", "id": "ring"})",
       "CountsUpgrades is required and cannot be null"},
  };
  for (const auto& c : cases) {
    try {
      Spawn(R"({"name": "Broken", "components": [)" + c.components + "]}");
      // Reached only if Spawn didn't throw. It records the failure without leaving the loop, so
      // the next case still runs.
      ADD_FAILURE() << "loaded: " << c.reason;
    } catch (const engine::ContentError& e) {
      // Squad is the first component in both templates, hence index 0. Only the start of the
      // pointer is compared, as the rest may name a particular field.
      EXPECT_THAT(e.First().pointer, testing::StartsWith("/template/components/0/fields"));
      EXPECT_THAT(e.First().reason, testing::HasSubstr(c.reason));
    }
  }
}

struct RingCase {
  const char* name;
  std::string fields;
  std::vector<glm::vec3> slots;
};

class RingLayout : public SquadTest, public testing::WithParamInterface<RingCase> {};

// With z ahead and x to the right, slot k of a ring of n lies 360 * k / n degrees from straight
// ahead, turning left. For n = 8, distance 4 and k = 1 that is 45 degrees, or (-2.83, 0, 2.83).
TEST_P(RingLayout, StartsAheadAndGoesCounterClockwise) {
  const RingCase& c = GetParam();
  const auto& ring = *Spawn(R"({"name": "Ring", "components": [{"class": "RingSquadPositions", "fields": )" + c.fields + "}]}")
                          .GetComponent<game::RingSquadPositions>();
  const std::vector<glm::vec3>& slots = ring.LocalPositions();
  // A fatal check, because the loop below indexes the expected slots by the actual count.
  ASSERT_EQ(slots.size(), c.slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) ExpectNearMember(slots[i], c.slots[i], "slot " + std::to_string(i));
}

constexpr float kDiagonal = 2.8284271f;  // 4 × cos 45°

// The centre comes first when included, then the rings in the order they are written, not by
// distance. A ring of two puts its slots ahead and behind, and a ring of none is passed over
// without disturbing the next one. The fourth case leaves both fields out and gets an empty
// formation.
INSTANTIATE_TEST_SUITE_P(
    Table, RingLayout,
    testing::Values(
        RingCase{"TwoRingsAndTheCentre",
                 R"({"IsIncludeCenterPoint": true, "_rings": [{"Distance": 2, "RingCount": 4}, {"Distance": 4, "RingCount": 8}]})",
                 {{0, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}, {2, 0, 0}, {0, 0, 4}, {-kDiagonal, 0, kDiagonal},
                  {-4, 0, 0}, {-kDiagonal, 0, -kDiagonal}, {0, 0, -4}, {kDiagonal, 0, -kDiagonal}, {4, 0, 0},
                  {kDiagonal, 0, kDiagonal}}},
        RingCase{"OneSlotStraightAhead", R"({"_rings": [{"Distance": 3, "RingCount": 1}]})", {{0, 0, 3}}},
        RingCase{"AnEmptyRingAddsNothing", R"({"_rings": [{"Distance": 3, "RingCount": 0}, {"Distance": 1, "RingCount": 2}]})",
                 {{0, 0, 1}, {0, 0, -1}}},
        RingCase{"NoRingsNoCentre", R"({})", {}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gametest
