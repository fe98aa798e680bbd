/*
 * Checks when triggers fire their actions: on contact with a zone, on a button, at start, on every
 * update or through a group. Scenes are written as JSON in which the triggers' actions point at
 * WiringProbes, and a probe logs its object's name, so "Tagged.Fire" tells which zone fired. The
 * physics tests move kinematic balls into zones and step the world, with conditions deciding
 * whether a contact counts. WiringProbe::Take empties the log, so an expectation sees only the
 * fires since the last take.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/WiringStage.h"
#include "game/core/triggers/ButtonMonoTrigger.h"
#include "game/core/triggers/ColliderTriggerExitTrigger.h"
#include "game/core/triggers/ColliderTriggerStayTrigger.h"
#include "game/core/triggers/PhysicalTrigger.h"
#include "game/core/triggers/PhysicalCondition.h"
#include "game/core/triggers/TriggerGroup.h"

namespace gametest {

// Counts how often it is asked and answers as authored.
class CountingCondition final : public game::PhysicalCondition {
 public:
  // One counter serves all instances, so a test can read it without finding the conditions that
  // the scene's text creates. It outlives a test, which is why SetUp sets it to 0.
  static int& Asked() {
    static int asked = 0;
    return asked;
  }
  static void DeclareFields(engine::FieldList<CountingCondition>& fields) {
    fields.Add("_result", &CountingCondition::_result);
  }
  // Counts before answering, so a refusal is counted too. The collider plays no part.
  bool IsMet(engine::Collider&) override {
    ++Asked();
    return _result;
  }

 private:
  bool _result = true;
};

// Makes the class known by name, which the scene text needs to create it as "CountingCondition".
SE_CLASS(CountingCondition, game::PhysicalCondition);

}  // namespace gametest

namespace {

using gametest::CountingCondition;
using gametest::WiringProbe;
using Log = std::vector<std::string>;

// Zones along x, each with its own probes; the two kinematic balls wait far
// above until a test puts them somewhere.
constexpr const char* kZones = R"({"objects": [
  {"name": "Tagged", "id": "tagged", "components": [{"class": "WiringProbe"}]},
  {"name": "Open", "id": "open", "components": [{"class": "WiringProbe"}]},
  {"name": "Stay", "id": "stay", "components": [{"class": "WiringProbe"}]},
  {"name": "Exit", "id": "exit", "components": [{"class": "WiringProbe"}]},
  {"name": "Wall", "id": "wall", "components": [{"class": "WiringProbe"}]},
  {"name": "Guarded", "id": "guarded", "components": [{"class": "WiringProbe"}]},
  {"name": "Tagged zone", "position": [0, 0, 0], "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 2]}},
    {"class": "ColliderTriggerEnterTrigger", "fields": {"Action": "tagged",
      "_conditions": [{"class": "ColliderTagCondition", "fields": {"_targetTag": "Player"}}]}}]},
  {"name": "Open zone", "position": [10, 0, 0], "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 2]}},
    {"class": "ColliderTriggerEnterTrigger", "fields": {"Action": "open"}}]},
  {"name": "Passage", "position": [20, 0, 0], "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},
    {"class": "ColliderTriggerStayTrigger", "fields": {"Action": "stay"}},
    {"class": "ColliderTriggerExitTrigger", "fields": {"Action": "exit"}}]},
  {"name": "Solid wall", "position": [30, 0, 0], "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 2]}},
    {"class": "CollisionEnterTrigger", "fields": {"Action": "wall"}}]},
  {"name": "Guarded zone", "position": [40, 0, 0], "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 2]}},
    {"class": "ColliderTriggerEnterTrigger", "fields": {"Action": "guarded", "_conditions": [
      {"class": "NotFirstTimeCondition", "fields": {"_condition": {"class": "CountingCondition", "fields": {"_result": false}}}},
      {"class": "CountingCondition"}]}}]},
  {"name": "Hero", "tag": "Player", "position": [0, 100, 0], "components": [
    {"class": "Rigidbody", "fields": {"isKinematic": true}}, {"class": "SphereCollider", "fields": {"radius": 0.5}}]},
  {"name": "Rock", "position": [5, 100, 0], "components": [
    {"class": "Rigidbody", "fields": {"isKinematic": true}}, {"class": "SphereCollider", "fields": {"radius": 0.5}}]}
]})";

struct PhysicalTriggers : ::testing::Test {
  gametest::WiringStage stage;

  void SetUp() override {
    stage.world.Service<engine::PhysicsWorld>();
    stage.Load(kZones);
    CountingCondition::Asked() = 0;
  }
  // Puts a ball at `x` on the zones' line (or back up) and runs one physics step.
  void Place(const std::string& ball, float x, float y = 0) {
    // The ball jumps straight to its place: on a move from 10 to 30 it does not touch the passage
    // at 20.
    stage.Find(ball).transform().SetPosition({x, y, 0});
    stage.Frame();
  }
  // Fits the zones with one trigger; the passage has two, so tests ask there for the exact class.
  game::PhysicalTrigger& TriggerOf(const std::string& zone) { return stage.Get<game::PhysicalTrigger>(zone); }
};

TEST_F(PhysicalTriggers, AnEnterTriggerWithATagConditionFiresOnlyForThatTagAndWithoutConditionsForAll) {
  // Both balls enter the same zone, but only Hero has the tag "Player".
  Place("Hero", 0);
  Place("Rock", 0);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Tagged.Fire"}));

  Place("Hero", 10);
  Place("Rock", 10);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Open.Fire", "Open.Fire"}));
}

TEST_F(PhysicalTriggers, StayFiresEachStepWhileTouchingAndExitWhenLeft) {
  Place("Hero", 20);
  EXPECT_TRUE(WiringProbe::Take().empty()) << "entering is no stay";
  // The two steps after the entry fire one stay each, and the later step that finds the ball gone
  // fires the exit without another stay.
  stage.Frame();
  stage.Frame();
  EXPECT_EQ(WiringProbe::Take(), (Log{"Stay.Fire", "Stay.Fire"}));
  Place("Hero", 20, 100);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Exit.Fire"}));
}

TEST_F(PhysicalTriggers, DisableSwitchesOffTheColliderOfATriggerAndTheComponentOfACollisionTrigger) {
  TriggerOf("Open zone").Disable();
  TriggerOf("Solid wall").Disable();
  Place("Hero", 10);
  Place("Hero", 30);
  EXPECT_TRUE(WiringProbe::Take().empty());

  // Hero leaves the wall first, so that placing it there again after Enable is a new contact and
  // not a continued one.
  Place("Hero", 30, 100);
  TriggerOf("Solid wall").Enable();
  Place("Hero", 30);
  TriggerOf("Open zone").Enable();
  Place("Hero", 10);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Wall.Fire", "Open.Fire"}));
}

TEST_F(PhysicalTriggers, ColliderTriggersHearWhileTheirComponentIsDisabledCollisionTriggersDoNot) {
  // SetEnabled turns off just the component, unlike Disable, which for a collider trigger switches
  // off the collider itself.
  TriggerOf("Open zone").SetEnabled(false);
  stage.Get<game::ColliderTriggerStayTrigger>("Passage").SetEnabled(false);
  stage.Get<game::ColliderTriggerExitTrigger>("Passage").SetEnabled(false);
  TriggerOf("Solid wall").SetEnabled(false);
  Place("Hero", 10);
  Place("Hero", 30);
  Place("Hero", 20);
  stage.Frame();
  Place("Hero", 20, 100);
  EXPECT_EQ(WiringProbe::Take(), (Log{"Open.Fire", "Stay.Fire", "Exit.Fire"}));
}

TEST_F(PhysicalTriggers, ConditionsAfterTheFirstFailingOneAreNotAsked) {
  // The first condition wraps a counting one that answers false, so the count stops at 1; asking
  // the second counting condition as well would make it 2.
  Place("Hero", 40);
  EXPECT_EQ(CountingCondition::Asked(), 1);
  EXPECT_TRUE(WiringProbe::Take().empty());
}

TEST(NotFirstTimeCondition, AgreesWithItsInnerConditionFromTheFirstMatchOn) {
  gametest::WiringStage stage;
  stage.world.Service<engine::PhysicsWorld>();
  stage.Load(R"({"objects": [
    {"name": "Probe", "id": "probe", "components": [{"class": "WiringProbe"}]},
    {"name": "Zone", "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 2]}},
      {"class": "ColliderTriggerEnterTrigger", "fields": {"Action": "probe", "_conditions": [{"class": "NotFirstTimeCondition",
        "fields": {"_condition": {"class": "ColliderTagCondition", "fields": {"_targetTag": "Player"}}}}]}}]},
    {"name": "Hero", "tag": "Player", "position": [0, 100, 0], "components": [
      {"class": "Rigidbody", "fields": {"isKinematic": true}}, {"class": "SphereCollider", "fields": {"radius": 0.5}}]}]})");
  // In, out and in again gives two entries. Both fire, so the first match itself already counts in
  // spite of the condition's name.
  for (float y : {0.0f, 100.0f, 0.0f}) {
    stage.Find("Hero").transform().SetPosition({0, y, 0});
    stage.Frame();
  }
  EXPECT_EQ(WiringProbe::Take(), (Log{"Probe.Fire", "Probe.Fire"}));
}

struct ButtonCase {
  const char* mode;
  std::vector<long long> fireFrames;
};

class ButtonTrigger : public ::testing::TestWithParam<ButtonCase> {};

// "Fire 1" (the primary mouse button) goes down in frame 2 and up in frame 4.
TEST_P(ButtonTrigger, FiresInTheFramesItsModeNames) {
  gametest::WiringStage stage;
  stage.Load(std::string(R"({"objects": [{"name": "Probe", "id": "probe", "components": [{"class": "WiringProbe"}]},
    {"name": "Button", "components": [{"class": "ButtonMonoTrigger", "fields": {"Action": "probe", "_mode": ")") +
             GetParam().mode + R"("}}]}]})");
  stage.input.Press(2, {5, 5});
  stage.input.Release(4, {5, 5});
  std::vector<long long> fired;
  // Six frames run past the release in frame 4, so a late fire would show as well.
  for (int i = 0; i < 6; ++i) {
    stage.Frame();
    // Taking the log after each frame ties a fire to its frame. Two fires in frame 2 would enter 2
    // twice and fail the comparison.
    for (std::size_t n = WiringProbe::Take().size(); n > 0; --n) fired.push_back(stage.world.time().FrameCount());
  }
  EXPECT_EQ(fired, GetParam().fireFrames);
}

// Hold fires in the press frame and while the button is held, but not in frame 4, where it goes
// up. The last argument turns the mode into the case's name, and gtest wants such names unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, ButtonTrigger,
                         ::testing::Values(ButtonCase{"Down", {2}}, ButtonCase{"Hold", {2, 3}}, ButtonCase{"Up", {4}}),
                         [](const auto& p) { return std::string(p.param.mode); });

TEST(MonoTriggers, StartFiresOnceUpdateEveryFrameAndAGroupFiresItsTriggersInOrder) {
  gametest::WiringStage stage;
  stage.Load(R"({"objects": [
    {"name": "A", "id": "a", "components": [{"class": "WiringProbe"}]},
    {"name": "B", "id": "b", "components": [{"class": "WiringProbe"}]},
    {"name": "Starter", "components": [{"class": "StartMonoTrigger", "id": "start", "fields": {"Action": "a"}}]},
    {"name": "Ticker", "components": [{"class": "UpdateMonoTrigger", "id": "tick", "fields": {"Action": "b"}}]},
    {"name": "Idle", "components": [{"class": "UpdateMonoTrigger", "id": "idle"}]},
    {"name": "Group", "components": [{"class": "TriggerGroup", "fields": {"_triggers": ["tick", "idle", "start"]}}]}]})");

  // Fired before any frame has run, so the log holds just the group's work in the order of its
  // list: tick, then idle, which has no action and logs nothing, then start.
  stage.Get<game::TriggerGroup>("Group").FireAll();
  EXPECT_EQ(WiringProbe::Take(), (Log{"B.Fire", "A.Fire"}));

  // The group's fire does not use up the starter's own: A fires again in the first frame, ahead of
  // B, and then no more, while B fires in all three.
  for (int i = 0; i < 3; ++i) stage.Frame();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire", "B.Fire", "B.Fire", "B.Fire"}));
}

}  // namespace
