/*
 * Checks the order in which components receive their hooks as objects are created, switched on and
 * off, updated and destroyed. LifecycleStage drives a world from a manual clock, and Recorder
 * components write each hook into the stage's log, which the table cases compare line by line with
 * an expected list. The tests after the table cover what a list of hooks can't show: routines,
 * failing hooks, inherited hooks, switching components in the middle of a frame, and the closing
 * of the world.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/Recorder.h"

namespace {

using engine::GameObject;
using engine::World;
using enginetest::Recorder;
using Log = std::vector<std::string>;

// Ticks of 0.02 s give exactly one physics step per frame.
struct LifecycleStage {
  Log log;  // before the world: its teardown still records hooks
  engine::ManualClock clock;
  World world{clock};

  void Frame() {
    clock.Advance(0.02);
    world.Tick();
  }
  Recorder& Add(GameObject& o, const std::string& label) { return o.AddComponent<Recorder>(log, label); }
  // Hands over the log and leaves it empty; cases call it to drop the set-up hooks from the
  // comparison.
  Log Take() { return std::exchange(log, {}); }
};

struct LifecycleCase {
  const char* name;
  std::function<void(LifecycleStage&)> run;
  Log expected;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

// The comparison happens while the stage is still alive, so hooks recorded by its teardown are not
// part of any expected list.
TEST_P(Lifecycle, HooksRunInOrder) {
  LifecycleStage stage;
  GetParam().run(stage);
  EXPECT_EQ(stage.log, GetParam().expected);
}

const LifecycleCase kCases[] = {
    {"BatchCreatesEverythingBeforeAnyComponentRuns",
     [](LifecycleStage& s) {
       {
         // The inner block ends the batch before the frame. "batch closes" is logged just ahead of
         // the batch's destructor, so every Awake after it in the expected list was held back
         // until then.
         World::WakeBatch batch(s.world);
         auto& a = s.world.ActiveScene().CreateObject("a");
         s.Add(a, "a");
         s.Add(a.CreateChild("b"), "b");
         s.log.push_back("batch closes");
       }
       s.Frame();
     },
     {"batch closes", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.FixedUpdate",
      "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},

    {"AddedToLiveObjectWakesAtOnceAndStartsBeforeFirstFrame",
     [](LifecycleStage& s) {
       auto& o = s.world.ActiveScene().CreateObject("o");
       s.Add(o, "x");
       s.log.push_back("added");
       s.Frame();
     },
     {"x.Awake", "x.OnEnable", "added", "x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate"}},

    {"InactiveObjectWakesOnFirstActivation",
     [](LifecycleStage& s) {
       auto& o = s.world.ActiveScene().CreateObject("o");
       o.SetActive(false);
       s.Add(o, "x");
       s.Frame();
       s.log.push_back("activate");
       o.SetActive(true);
     },
     {"activate", "x.Awake", "x.OnEnable"}},

    {"ParentDeactivationDisablesChildrenAndStartRunsOnce",
     [](LifecycleStage& s) {
       auto& parent = s.world.ActiveScene().CreateObject("p");
       auto& child = parent.CreateChild("c");
       s.Add(child, "c");
       s.Frame();
       // Drops Awake, OnEnable, Start and the first frame's hooks. A second Start would therefore
       // stand out in the expected list, which has none.
       s.Take();
       parent.SetActive(false);
       s.Frame();  // no calls while inactive
       parent.SetActive(true);
       s.Frame();
     },
     {"c.OnDisable", "c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}},

    {"ChildDeactivatedItselfStaysInactiveWhenParentReturns",
     [](LifecycleStage& s) {
       auto& parent = s.world.ActiveScene().CreateObject("p");
       auto& child = parent.CreateChild("c");
       s.Add(child, "c");
       child.SetActive(false);
       // Drops the hooks from adding and deactivating the child. The expected list is empty, so
       // toggling the parent and running a frame must not reach it.
       s.Take();
       parent.SetActive(false);
       parent.SetActive(true);
       s.Frame();
     },
     {}},

    {"DisabledComponentAwakesButStartsOnlyOnceEnabled",
     [](LifecycleStage& s) {
       auto& o = s.world.ActiveScene().CreateObject("o");
       o.SetActive(false);
       auto& x = s.Add(o, "x");
       // Switched off while the object is still inactive, so activation brings Awake alone;
       // OnEnable and Start wait for SetEnabled(true).
       x.SetEnabled(false);
       o.SetActive(true);
       s.Frame();
       s.log.push_back("enable");
       x.SetEnabled(true);
       s.Frame();
     },
     {"x.Awake", "enable", "x.OnEnable", "x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate"}},

    {"DestructionIsDeferredToTheFrameEnd",
     [](LifecycleStage& s) {
       struct Killer : engine::Component {
         GameObject* victim = nullptr;
         void Update() override {
           if (victim) engine::Destroy(*victim);
           // Cleared so that later updates don't ask for the same destruction again.
           victim = nullptr;
         }
       };
       auto& o = s.world.ActiveScene().CreateObject("victim");
       s.Add(o, "v");
       auto& killer = s.world.ActiveScene().CreateObject("killer").AddComponent<Killer>();
       s.Frame();
       s.Take();
       // The victim is marked during Update, yet its LateUpdate still comes before OnDisable and
       // OnDestroy in the expected list: the removal waits for the rest of the frame.
       killer.victim = &o;
       s.Frame();
       s.log.push_back(s.world.ActiveScene().Find("victim") ? "still there" : "gone");
     },
     {"v.FixedUpdate", "v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy", "gone"}},

    {"DestroyingAComponentLeavesItsObject",
     [](LifecycleStage& s) {
       auto& o = s.world.ActiveScene().CreateObject("o");
       auto& x = s.Add(o, "x");
       s.Add(o, "y");
       s.world.Destroy(x);
       // Carries out the pending destruction without a frame, which is why no Start or Update
       // shows up in the list.
       s.world.FlushDestroyed();
       s.log.push_back(o.GetComponents<Recorder>().size() == 1 ? "one left" : "wrong count");
     },
     {"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable", "x.OnDisable", "x.OnDestroy", "one left"}},

    {"DormantComponentIsFreedWithoutHooks",
     [](LifecycleStage& s) {
       auto& o = s.world.ActiveScene().CreateObject("o");
       o.SetActive(false);
       s.Add(o, "x");
       // The component never woke, so it has no Awake or OnEnable to balance with OnDisable and
       // OnDestroy.
       s.world.Destroy(o);
       s.Frame();
     },
     {}},
};

// The name generator puts the case's name into the test's name, so names must be unique and made
// of letters, digits or underscores. The prefix gives these tests the suite name Scene/Lifecycle,
// apart from the plain Lifecycle tests below.
INSTANTIATE_TEST_SUITE_P(Scene, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Lifecycle, RoutinesStopOnDeactivationButNotOnDisable) {
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("o");
  auto& x = s.Add(o, "x");
  int ticks = 0;
  // Makes a fresh routine body that counts its runs and asks to be run again next frame, so ticks
  // grows by one per frame for as long as the routine lives.
  auto counting = [&ticks] {
    return engine::RoutineBody([&ticks] {
      ++ticks;
      return engine::Wait::Frame();
    });
  };
  x.StartRoutine(counting());
  EXPECT_EQ(ticks, 1) << "a routine runs at once up to its first wait";
  x.SetEnabled(false);
  s.Frame();
  EXPECT_EQ(ticks, 2) << "disabling the component does not stop its routines";

  o.SetActive(false);
  s.Frame();
  EXPECT_EQ(ticks, 2) << "deactivating the object stops them";
  o.SetActive(true);
  s.Frame();
  EXPECT_EQ(ticks, 2) << "and they do not come back";
}

TEST(Lifecycle, RoutinesDieWithTheirComponent) {
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("o");
  int ticks = 0;
  s.Add(o, "x").StartRoutine([&ticks] {
    ++ticks;
    return engine::Wait::Frame();
  });
  // The body has run once at the start. This call just marks the object, so the next frame runs
  // the body a second time before the object and its routine go.
  s.world.Destroy(o);
  s.Frame();
  EXPECT_EQ(ticks, 2) << "the object lives until the end of the frame";
  s.Frame();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(s.world.routines().Count(), 0u);
}

TEST(Lifecycle, InactiveObjectRefusesRoutines) {
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("o");
  auto& x = s.Add(o, "x");
  o.SetActive(false);
  bool ran = false;
  // A refused routine gives a false result, and its body doesn't get even the first run that
  // normally happens inside StartRoutine.
  EXPECT_FALSE(x.StartRoutine([&ran] {
    ran = true;
    return engine::Wait::Stop();
  }));
  EXPECT_FALSE(ran);
}

TEST(Lifecycle, ComponentsWithoutFrameHooksLeaveTheFrameLists) {
  struct Idle : engine::Component {};
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("o");
  for (int i = 0; i < 5; ++i) o.AddComponent<Idle>();
  s.Add(o, "busy");
  s.Frame();
  s.Frame();
  int updates = 0;
  // The Idle components write nothing to the log; two frames must give two lines from the one
  // component that does have frame hooks.
  for (auto& line : s.log) updates += line == "busy.Update";
  EXPECT_EQ(updates, 2);
}

TEST(Lifecycle, FailingHookIsLoggedAndTheFrameGoesOn) {
  struct Faulty : engine::Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("faulty");
  o.AddComponent<Faulty>();
  // Added after the faulty component so that its Update comes later in the same frame; it is
  // reached only if the exception is contained.
  s.Add(o, "after");
  engine::log::TakeCaptured();
  s.Frame();
  EXPECT_NE(std::find(s.log.begin(), s.log.end(), "after.Update"), s.log.end());
  bool logged = false;
  // One and the same line must name the hook, the object and the exception's text; finding them
  // spread over several lines doesn't count.
  for (auto& line : engine::log::TakeCaptured()) logged |= line.find("Update") != std::string::npos &&
                                                           line.find("'faulty'") != std::string::npos &&
                                                           line.find("boom") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace

namespace {

// A class between Component and the one that overrides the hooks, overriding none itself.
struct Middle : engine::Component {};

// Calls the base version of each frame hook before counting. Reaching the default hook must not be
// taken as a sign that the class has no hook of its own, or the counters would stop short.
struct CallsInheritedHooks : Middle {
  int fixed = 0;
  int frames = 0;
  int late = 0;

 protected:
  void FixedUpdate() override {
    Middle::FixedUpdate();
    ++fixed;
  }
  void Update() override {
    Middle::Update();
    ++frames;
  }
  void LateUpdate() override {
    Middle::LateUpdate();
    ++late;
  }
};

}  // namespace

TEST(Lifecycle, AnOverrideCallingTheInheritedDefaultHooksKeepsItsFrameCalls) {
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("o");
  auto& added = o.AddComponent<CallsInheritedHooks>();
  // The same class built as content builds it: through the owning pointer only.
  auto& adopted = static_cast<CallsInheritedHooks&>(o.AddComponent(std::make_unique<CallsInheritedHooks>()));
  // Ten frames of 0.02 s, with one physics step in each, so all three counters must reach 10 for
  // both ways of adding the component.
  for (int i = 0; i < 10; ++i) s.Frame();
  for (const CallsInheritedHooks* c : {&added, &adopted}) {
    EXPECT_EQ(c->fixed, 10);
    EXPECT_EQ(c->frames, 10);
    EXPECT_EQ(c->late, 10);
  }
}

namespace {

// Switches another component off and on again, in its own Update.
struct Flicker : engine::Component {
  // Null means no switching, which lets a test run a plain frame first.
  engine::Component* target = nullptr;

 protected:
  void Update() override {
    if (!target) return;
    target->SetEnabled(false);
    target->SetEnabled(true);
  }
};

struct FlickerCase {
  const char* name;
  bool flickerFirst;  // the flicker's Update runs before the target's
  bool self;          // the target switches itself
};

// GoogleTest finds this by its name and signature and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FlickerCase& c, std::ostream* out) { *out << c.name; }

class FlickerInFrame : public ::testing::TestWithParam<FlickerCase> {};

}  // namespace

TEST_P(FlickerInFrame, UpdatesOnceInThatFrame) {
  // Counts first and then does what Flicker does, so when it is its own target it switches itself
  // off and on in the middle of its own Update.
  struct Target : Flicker {
    int updates = 0;

   protected:
    void Update() override {
      ++updates;
      Flicker::Update();
    }
  };
  LifecycleStage s;
  auto& o = s.world.ActiveScene().CreateObject("o");
  // Components update in the order they were added, so adding the flicker before or after the
  // target decides whose turn comes first. When the target switches itself, this pointer stays
  // null and isn't used.
  Flicker* flicker = GetParam().flickerFirst ? &o.AddComponent<Flicker>() : nullptr;
  auto& target = o.AddComponent<Target>();
  if (!GetParam().flickerFirst && !GetParam().self) flicker = &o.AddComponent<Flicker>();
  // One frame without switching, then five with it: 6 updates in all. A target that was skipped or
  // run twice after being re-enabled would give another number.
  s.Frame();
  (GetParam().self ? static_cast<Flicker&>(target) : *flicker).target = &target;
  for (int i = 0; i < 5; ++i) s.Frame();
  EXPECT_EQ(target.updates, 6);
}

INSTANTIATE_TEST_SUITE_P(Scene, FlickerInFrame,
                         ::testing::Values(FlickerCase{"SwitchedBeforeItsTurn", true, false},
                                           FlickerCase{"SwitchedAfterItsTurn", false, false},
                                           FlickerCase{"SwitchedByItself", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

namespace {

// On its destruction, spawns objects in both scenes and asks for more work.
struct SpawnsOnDestroy : engine::Component {
  // Must be set before the component is destroyed, since OnDestroy dereferences it without a
  // check.
  Log* log = nullptr;

 protected:
  void OnDestroy() override {
    World& w = *world();
    auto& spawned = w.ActiveScene().CreateObject("spawned");
    spawned.AddComponent<Recorder>(*log, "active");
    w.PersistentScene().CreateObject("kept").AddComponent<Recorder>(*log, "persistent");
    // A delayed destruction and a timer, both requested while the world is closing and so due at a
    // time that never comes.
    w.Destroy(spawned, 0.5);
    w.timers().After(0.1, [] {});
  }
};

}  // namespace

TEST(Lifecycle, ObjectsSpawnedByADestructionHookAtShutdownAreFreedWithoutRunning) {
  // Declared outside the block so that it outlives the world, whose destructor runs the hooks
  // under test at the closing brace.
  Log log;
  {
    engine::ManualClock clock;
    World world(clock);
    auto& keeper = world.ActiveScene().CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    keeper.AddComponent<SpawnsOnDestroy>().log = &log;
    // One spawner sits in the persistent scene and one in the active scene, so both teardowns
    // create objects, in their own scene as well as in the other.
    world.ActiveScene().CreateObject("plain").AddComponent<SpawnsOnDestroy>().log = &log;
    clock.Advance(0.02);
    world.Tick();
  }
  EXPECT_EQ(log, Log{}) << "nothing created while the world closes runs a hook";
}
