/*
 * Fires each kind of action in a small scene and checks what reaches the probes, the clock, the
 * log or the scene's objects. SetUp loads the scene afresh for the fixture's tests, which look an
 * action up by object name, fire it, step time where needed and compare the log taken from
 * WiringProbe. Tests of random actions seed the game's generator and a replica alike, then predict
 * each result from the replica's draws.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/KeyCode.h"
#include "game/core/WiringStage.h"
#include "game/core/actions/BoolAction.h"
#include "game/core/actions/CallbackAction.h"
#include "game/core/actions/CooldownAction.h"
#include "game/core/actions/DebugAction.h"
#include "game/core/actions/DelayedAction.h"
#include "game/core/actions/HitPauseAction.h"
#include "game/core/actions/OnceAction.h"
#include "game/core/actions/RandomChanceAction.h"
#include "game/core/actions/RandomPositionAction.h"
#include "game/core/actions/RandomSampleAction.h"
#include "game/core/actions/SeriesAction.h"
#include "game/core/actions/SetActiveAction.h"
#include "game/core/actions/ShiftSplitterAction.h"
#include "game/core/actions/SpawnPrefabAction.h"
#include "game/core/actions/ToggleAction.h"

namespace {

using gametest::WiringProbe;
using Log = std::vector<std::string>;

// Probes A, B and C, and one action of each kind wired to them.
constexpr const char* kActions = R"({"objects": [
  {"name": "A", "id": "a", "components": [{"class": "WiringProbe"}]},
  {"name": "B", "id": "b", "components": [{"class": "WiringProbe"}]},
  {"name": "C", "id": "c", "components": [{"class": "WiringProbe"}]},
  {"name": "Once", "components": [{"class": "OnceAction", "fields": {"_action": "a"}}]},
  {"name": "Toggle", "components": [{"class": "ToggleAction", "fields": {"_enabledAction": "a", "_disabledAction": "b"}}]},
  {"name": "Bool", "components": [{"class": "BoolAction", "fields": {"_enabledAction": "a", "_disabledAction": "b"}}]},
  {"name": "Series", "components": [{"class": "SeriesAction", "fields": {"_actions": ["a", "b", "c"]}}]},
  {"name": "Sample", "components": [{"class": "RandomSampleAction", "fields": {"_actions": ["a", "b", "c"]}}]},
  {"name": "Shift", "components": [{"class": "ShiftSplitterAction", "fields": {"_shiftAction": "a", "_standardAction": "b"}}]},
  {"name": "Delayed", "components": [{"class": "DelayedAction", "fields": {"_delay": 1, "_action": "a"}}]},
  {"name": "Cooldown", "components": [{"class": "CooldownAction", "fields": {"Delay": 2, "_action": "a"}}]},
  {"name": "Chance", "components": [{"class": "RandomChanceAction", "fields": {"_action": "a"}}]},
  {"name": "Pause", "components": [{"class": "HitPauseAction", "fields": {"_framesToPause": 5}}]},
  {"name": "Lamp", "id": "lamp"},
  {"name": "Doomed", "id": "doomed"}, {"name": "Doomed 2", "id": "doomed2"}, {"name": "Doomed 3", "id": "doomed3"},
  {"name": "Switch", "components": [{"class": "SetActiveAction", "fields": {"_sceneObject": "lamp", "_value": false}},
                                    {"class": "DestroyObjectAction", "fields": {"_sceneObject": "doomed"}},
                                    {"class": "DestroyObjectsAction", "fields": {"_sceneObjects": ["doomed2", null, "doomed3"]}}]},
  {"name": "Spawner", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [{"class": "SpawnPrefabAction",
    "fields": {"_prefab": "Prefabs/Spark", "_attachToSelf": true, "IsTemporary": true, "TemporaryLifespan": 1}}]},
  {"name": "Mover", "components": [{"class": "RandomPositionAction", "fields": {"_positionMin": [0, 2, -1], "_positionMax": [1, 2, 1]}}]},
  {"name": "Broken", "components": [{"class": "OnceAction"}, {"class": "DebugAction"}]}
]})";

struct Actions : ::testing::Test {
  gametest::WiringStage stage;

  void SetUp() override {
    // The prefab's own position differs from the spawner's (1, 2, 3), so the spawn test can tell
    // that the copy was placed at the spawner.
    stage.Write("Prefabs/Spark", R"({"template": {"name": "Spark", "position": [9, 9, 9]}})");
    stage.Load(kActions);
    // Throws away what was logged up to here, so tests that read the log see their own messages.
    engine::log::TakeCaptured();
  }
  template <class T>
  T& Get(const std::string& name) {
    return stage.Get<T>(name);
  }
  // Frames of 0.25 s until the game time reaches `time`.
  void RunUntil(double time) {
    while (stage.world.time().FrameTime() + 1e-9 < time) stage.Frame(0.25);
  }
};

TEST_F(Actions, OnceFiresItsActionOnTheFirstFireOnly) {
  auto& once = Get<game::OnceAction>("Once");
  once.Fire();
  once.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire"}));
  EXPECT_TRUE(once.IsUsed());
}

// The relay fires the probe and then the same OnceAction again, while its first Fire is still
// running. A single "Probe.Fire" requires the action to count as used before it fires its target;
// otherwise the two would call each other without end.
TEST(OnceAction, FiredAgainByItsOwnActionFiresOnce) {
  gametest::WiringStage stage;
  stage.Load(R"({"objects": [
    {"name": "Probe", "id": "probe", "components": [{"class": "WiringProbe"}]},
    {"name": "Loop", "components": [
      {"class": "OnceAction", "id": "once", "fields": {"_action": "relay"}},
      {"class": "SendCallbackListAction", "id": "relay", "fields": {"_onFire": [
        {"target": "probe", "method": "Fire"}, {"target": "once", "method": "Fire"}]}}]}
  ]})");
  auto& once = stage.Get<game::OnceAction>("Loop");
  once.Fire();
  once.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"Probe.Fire"}));
}

TEST_F(Actions, ToggleFiredThreeTimesFiresEnabledDisabledEnabled) {
  auto& toggle = Get<game::ToggleAction>("Toggle");
  for (int i = 0; i < 3; ++i) toggle.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire", "B.Fire", "A.Fire"}));
  // The flag flips with each fire, so after an odd number of them it is on.
  EXPECT_TRUE(toggle.IsToggled());
}

TEST_F(Actions, BoolFiresByItsFlagAndKeepsItWhilePlainFireOnlyWarns) {
  auto& action = Get<game::BoolAction>("Bool");
  action.Fire(true);
  action.Fire(false);
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire", "B.Fire"}));
  EXPECT_FALSE(action.LastFlag());

  // Without a flag there is no branch to choose: neither probe is fired and a single message is
  // logged.
  action.Fire();
  EXPECT_TRUE(WiringProbe::Take().empty());
  EXPECT_THAT(engine::log::TakeCaptured(), ::testing::ElementsAre(::testing::HasSubstr("Override ActionBase!")));
}

TEST_F(Actions, SeriesFiresInOrderAndSampleFiresOneDrawnByIndex) {
  Get<game::SeriesAction>("Series").Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire", "B.Fire", "C.Fire"}));

  engine::GameRandom().Seed(7);
  // The same seed gives the same sequence as long as both sides draw equally often, so nothing
  // else may draw from the game's generator inside the loop.
  engine::Random replica(7);
  Log expected;
  for (int i = 0; i < 30; ++i) {
    Get<game::RandomSampleAction>("Sample").Fire();
    // The draw serves as an index into _actions: 0 expects "A.Fire" and 2 expects "C.Fire".
    expected.push_back(std::string(1, static_cast<char>('A' + replica.Range(0, 3))) + ".Fire");
  }
  EXPECT_EQ(WiringProbe::Take(), expected);
}

TEST_F(Actions, ShiftSplitterFollowsEitherShiftKey) {
  auto& shift = Get<game::ShiftSplitterAction>("Shift");
  // The press takes effect in the first frame and the release in the second, so fires before,
  // between and after them give B, A and B.
  stage.input.KeyDown(1, engine::KeyCode::RightShift);
  stage.input.KeyUp(2, engine::KeyCode::RightShift);
  shift.Fire();
  stage.Frame();
  shift.Fire();
  stage.Frame();
  shift.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"B.Fire", "A.Fire", "B.Fire"}));
}

// With a delay of 1, the fires at 0 and 0.5 come due at 1.0 and 1.5, so neither replaces the
// other. A third at 1.5 would come due at 2.5, but its object is destroyed first.
TEST_F(Actions, DelayedGivesEachFireItsOwnTimerAndDropsThemWhenDestroyed) {
  auto& delayed = Get<game::DelayedAction>("Delayed");
  delayed.Fire();
  RunUntil(0.5);
  delayed.Fire();
  RunUntil(0.75);
  EXPECT_TRUE(WiringProbe::Take().empty());
  RunUntil(1.0);
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire"}));
  RunUntil(1.5);
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire"}));

  delayed.Fire();
  stage.world.Destroy(stage.Find("Delayed"));
  stage.world.FlushDestroyed();
  // The timer must be gone as soon as the object is, not merely do nothing when it comes due.
  EXPECT_EQ(stage.world.timers().PendingCount(), 0u);
  RunUntil(3.0);
  EXPECT_TRUE(WiringProbe::Take().empty());
}

TEST_F(Actions, CooldownOfTwoFiredAtZeroOneAndTwoAndAHalfFiresAtZeroAndTwoAndAHalf) {
  auto& cooldown = Get<game::CooldownAction>("Cooldown");
  cooldown.Fire();
  RunUntil(1.0);
  // At 1.0 the cooldown begun at 0 has another second to run, so this fire is swallowed and not
  // kept for later.
  cooldown.Fire();
  EXPECT_TRUE(cooldown.IsInCooldown());
  RunUntil(2.5);
  cooldown.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire", "A.Fire"}));
}

TEST_F(Actions, ClearingACooldownKeepsItsOldTimerFromEndingTheNextOne) {
  auto& cooldown = Get<game::CooldownAction>("Cooldown");
  cooldown.Fire();
  RunUntil(0.5);
  cooldown.ClearCooldown();
  cooldown.Fire();  // in cooldown until 2.5
  // This lies between the end of the first timer at 2.0 and that of the second at 2.5. If the
  // first still counted, the fire below would get through and the log would hold three entries.
  RunUntil(2.25);
  cooldown.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire", "A.Fire"}));
  RunUntil(2.75);
  cooldown.Fire();
  EXPECT_EQ(WiringProbe::Take(), (Log{"A.Fire"}));
}

// Unlike the timers of DelayedAction, this one stays pending after its component is gone. It comes
// due at 2.0, so its callback has to cope with the missing component.
TEST_F(Actions, ACooldownTimerOutlivesItsComponentHarmlessly) {
  Get<game::CooldownAction>("Cooldown").Fire();
  stage.world.Destroy(stage.Find("Cooldown"));
  stage.world.FlushDestroyed();
  EXPECT_EQ(stage.world.timers().PendingCount(), 1u) << "not cancelled with the component";
  RunUntil(2.5);
  EXPECT_EQ(stage.world.timers().PendingCount(), 0u);
}

// One chance setting with the lowest and highest number of fires accepted out of 1000, both
// inclusive.
struct ChanceCase {
  int percentageChance;
  int minFires;
  int maxFires;
};

class RandomChance : public Actions, public ::testing::WithParamInterface<ChanceCase> {};

// Fires exactly for the draws below PercentageChance - 1, so about one
// percent less often than the field says, and 1 never.
TEST_P(RandomChance, FiresForDrawsBelowOneLessThanItsChance) {
  const ChanceCase& c = GetParam();
  auto& chance = Get<game::RandomChanceAction>("Chance");
  chance.PercentageChance = c.percentageChance;
  engine::GameRandom().Seed(11);
  engine::Random replica(11);
  int expected = 0;
  for (int i = 0; i < 1000; ++i) {
    chance.Fire();
    // For a chance of 50 the draws 0 to 48 fire, which is 49 in 100; for 1 a draw would have to be
    // below 0, so none does.
    if (replica.Range(0, 100) < c.percentageChance - 1) ++expected;
  }
  auto fires = static_cast<int>(WiringProbe::Take().size());
  EXPECT_EQ(fires, expected);
  EXPECT_GE(fires, c.minFires);
  EXPECT_LE(fires, c.maxFires);
}

// The bounds check the rate apart from the replica. A chance of 2 fires on a draw of 0 alone,
// about 10 times in 1000; 50 gives about 490 and 100 about 990.
INSTANTIATE_TEST_SUITE_P(Chances, RandomChance,
                         ::testing::Values(ChanceCase{0, 0, 0}, ChanceCase{1, 0, 0}, ChanceCase{2, 1, 25},
                                           ChanceCase{50, 440, 540}, ChanceCase{100, 975, 999}));

TEST_F(Actions, HitPauseFreezesTimeForItsFramesAndRestartsWhenFiredAgain) {
  auto& pause = Get<game::HitPauseAction>("Pause");
  const engine::Time& time = stage.world.time();
  auto framesUntilUnpaused = [&] {
    int frames = 0;
    // The cap makes a pause that never ends fail the count instead of hanging the test.
    while (time.TimeScale() == 0 && frames < 20) {
      stage.Frame();
      ++frames;
    }
    return frames;
  };

  pause.Fire();
  EXPECT_EQ(time.TimeScale(), 0);
  EXPECT_EQ(framesUntilUnpaused(), 5);

  for (int i = 0; i < 10; ++i) stage.Frame();  // the count runs on below zero meanwhile
  pause.Fire();
  stage.Frame();
  stage.Frame();
  // Two of the five frames have passed. Five more are expected from here, so the second fire
  // restarts the count: ignoring it would leave 3, and adding to it would give 8.
  pause.Fire();
  EXPECT_EQ(framesUntilUnpaused(), 5);
  EXPECT_EQ(time.TimeScale(), 1);
}

TEST_F(Actions, SetActiveAndDestroyActionsActOnTheirObjects) {
  auto& objects = stage.Find("Switch");
  // The object carries three actions, and all of them are fired through their common base. The
  // null in the list of DestroyObjectsAction must not keep "Doomed 3" from being destroyed.
  for (auto* action : objects.GetComponents<game::ActionBase>()) action->Fire();
  // The destroyed objects are looked for after a frame, which gives queued destruction time to be
  // carried out.
  stage.Frame();

  EXPECT_FALSE(stage.Find("Lamp").ActiveSelf());
  // The scene's own Find returns null for a missing object, whereas the stage's Find would throw.
  auto& scene = stage.world.ActiveScene();
  EXPECT_EQ(scene.Find("Doomed"), nullptr);
  EXPECT_EQ(scene.Find("Doomed 2"), nullptr);
  EXPECT_EQ(scene.Find("Doomed 3"), nullptr);
}

TEST_F(Actions, SpawnPrefabCopiesWhereItStandsAsItsChildForTheLifespan) {
  engine::GameObject& spawner = stage.Find("Spawner");
  Get<game::SpawnPrefabAction>("Spawner").Fire();

  ASSERT_EQ(spawner.Children().size(), 1u);
  engine::GameObject& spark = *spawner.Children()[0];
  EXPECT_EQ(spark.Name(), "Spark (Clone)");
  EXPECT_NEAR(glm::length(spark.transform().Position() - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  // A quaternion and its negation describe the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(spark.transform().Rotation(), spawner.transform().Rotation())), 1.0f, 1e-5f);

  // The lifespan is 1 from the fire at time 0, so the copy is still there at 0.75 and gone by
  // 1.25.
  RunUntil(0.75);
  EXPECT_EQ(spawner.Children().size(), 1u);
  RunUntil(1.25);
  EXPECT_TRUE(spawner.Children().empty());
}

TEST_F(Actions, RandomPositionDrawsEachAxisBetweenTheCornersOnItsOwnObject) {
  auto& mover = Get<game::RandomPositionAction>("Mover");
  // The target is not set until the object has had a frame, so firing straight after the load
  // throws.
  EXPECT_THROW(mover.Fire(), std::logic_error) << "its own object is its target from its first frame on";
  stage.Frame();

  engine::GameRandom().Seed(5);
  engine::Random replica(5);
  for (int i = 0; i < 20; ++i) {
    mover.Fire();
    float x = replica.Range(0.0f, 1.0f);
    // Both corners have y = 2, yet the replica makes this call too, in the order x, y, z, to stay
    // in step with the action's draws.
    float y = replica.Range(2.0f, 2.0f);
    float z = replica.Range(-1.0f, 1.0f);
    EXPECT_EQ(stage.Find("Mover").transform().LocalPosition(), glm::vec3(x, y, z));
  }
}

TEST_F(Actions, DebugLogsItsObjectAndCallbackActionRunsWhatInitGave) {
  Get<game::DebugAction>("Broken").Fire();
  EXPECT_THAT(engine::log::TakeCaptured(), ::testing::Contains(::testing::HasSubstr("Action is firing on Broken")));

  auto& callback = stage.Find("Broken").AddComponent<game::CallbackAction>();
  int calls = 0;
  // The callable comes from code rather than from scene fields, so Init has to run before Fire.
  callback.Init([&] { ++calls; });
  callback.Fire();
  EXPECT_EQ(calls, 1);
}

TEST_F(Actions, AWrapperWithoutItsActionNamesClassObjectAndField) {
  // Caught by hand to compare the whole message, which must lead a scene's author to the class,
  // object and field at fault.
  try {
    Get<game::OnceAction>("Broken").Fire();
    FAIL() << "fired without an action";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "OnceAction on 'Broken': _action is not set");
  }
}

}  // namespace
