/*
 * Drives small physics scenes one frame at a time and compares the ordered log of contact hooks
 * with what the receivers should have heard. A test builds objects on a PhysicsStage, attaches
 * logging receivers, changes something, runs Frame and checks what Take returns; Take hands over
 * just the lines logged since the last Take, so a check covers one change. Parameterised suites
 * run tables of setups and expected logs through a shared test body, while single tests cover
 * sequences that fit no table. The order in which colliders and receivers are added matters,
 * because it decides the order of the lines.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using enginetest::Log;
using enginetest::PhysicsStage;

// How a test moves the kinematic body to its next place.
enum class Move { MovePosition, SetTransform, SetBodyPosition };

// The path and the expected logs are the same for each case, so a case holds only what may differ:
// the way of moving and which side is the trigger.
struct PassCase {
  const char* name;
  Move move;
  bool moverIsTrigger;  // else the zone is
};

class TriggerPass : public ::testing::TestWithParam<PassCase> {};

// A sphere of radius 0.5 slides along x through a 2 x 2 x 2 box at the origin.
TEST_P(TriggerPass, EntersStaysAndExitsFrameByFrame) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  auto& zoneBox = zone.AddComponent<BoxCollider>();
  zoneBox.SetSize({2, 2, 2});
  // The ball's right side starts at x = -2.3, well short of the box face at -1, so the first frame
  // has no contact to report.
  GameObject& mover = s.Object("mover", {-2.8f, 0, 0});
  Rigidbody& body = s.Kinematic(mover);
  auto& moverBall = mover.AddComponent<SphereCollider>();
  // Just one of the two is made a trigger, the other stays solid; one trigger is enough to turn
  // the pair's hooks into trigger hooks.
  if (GetParam().moverIsTrigger) {
    moverBall.SetTrigger(true);
  } else {
    zoneBox.SetTrigger(true);
  }
  s.Listen(zone);
  s.Listen(mover);

  // The zone's collider was added before the mover's, so the zone's line comes first in each pair.
  // The comparison is sensitive to that order.
  const Log enter = {"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"};
  const Log stay = {"zone.TriggerStay:mover", "mover.TriggerStay:zone"};
  const Log exit = {"zone.TriggerExit:mover", "mover.TriggerExit:zone"};
  struct Step {
    float x;
    Log expected;
  };
  // The box face lies at 1 and the ball's radius is 0.5, so they touch while |x| is under 1.5: at
  // -1.6 there is a gap of 0.1, at -1.2 an overlap of 0.3. Going back from 2.0 to 1.2 must enter
  // afresh, a second frame at 1.2 shows that a body at rest still gets its stay, and the jump to
  // 3.0 must still give an exit.
  const std::vector<Step> steps = {
      {-2.4f, {}},  {-1.6f, {}},  {-1.2f, enter}, {-0.8f, stay}, {0.0f, stay}, {0.8f, stay},
      {1.2f, stay}, {1.6f, exit}, {2.0f, {}},     {1.2f, enter}, {1.2f, stay}, {3.0f, exit},
  };
  for (const Step& step : steps) {
    glm::vec3 to{step.x, 0, 0};
    // Two of the ways go through the body and one through the object's transform; the next Frame
    // has to notice each of them equally.
    switch (GetParam().move) {
      case Move::MovePosition:
        body.MovePosition(to);
        break;
      case Move::SetTransform:
        mover.transform().SetPosition(to);
        break;
      case Move::SetBodyPosition:
        body.SetPosition(to);
        break;
    }
    s.Frame();
    EXPECT_EQ(s.Take(), step.expected) << "at x = " << step.x;
    // The object must have arrived by the end of the same frame, also when the move was only
    // requested through MovePosition; otherwise the logs would lag one step behind x.
    EXPECT_FLOAT_EQ(mover.transform().Position().x, step.x);
  }
}

// The first three vary the way of moving against a trigger zone. The last swaps the roles, with a
// trigger ball and a solid box, and must give the same log.
const PassCase kPassCases[] = {
    {"MovePositionIntoTriggerZone", Move::MovePosition, false},
    {"TransformIntoTriggerZone", Move::SetTransform, false},
    {"BodyPositionIntoTriggerZone", Move::SetBodyPosition, false},
    {"TriggerMovedIntoSolidBox", Move::MovePosition, true},
};
// The case name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Moves, TriggerPass, ::testing::ValuesIn(kPassCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Two overlapping colliders set up in various ways, one frame: which hooks fire.
struct RuleCase {
  const char* name;
  // Runs when both objects have their boxes but no log yet, so a receiver added here comes ahead
  // of the object's own log.
  std::function<void(PhysicsStage&, GameObject& a, GameObject& b)> setUp;
  Log expected;
};

class ContactRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContactRules, DecideWhichPairsReport) {
  PhysicsStage s;
  GameObject& a = s.Object("a", {0, 0, 0});
  // The boxes are 1 wide and their centres 0.5 apart, so they overlap by half from the start. In
  // the one frame that runs, a reporting pair can therefore only log an enter.
  GameObject& b = s.Object("b", {0.5f, 0, 0});
  a.AddComponent<BoxCollider>();
  b.AddComponent<BoxCollider>();
  GetParam().setUp(s, a, b);
  s.Listen(a);
  s.Listen(b);
  s.Frame();
  EXPECT_EQ(s.Take(), GetParam().expected);
}

// The box must already be on the object, since the pointer from GetComponent is used without a
// check.
void Trigger(GameObject& o) { o.GetComponent<BoxCollider>()->SetTrigger(true); }

// Read together, the cases give the rule: a pair reports when at least one side has a body and the
// two do not share the same one. If either side is a trigger both hear TriggerEnter, otherwise
// both hear CollisionEnter. An empty log means the pair is never reported.
const RuleCase kRuleCases[] = {
    {"StaticTriggerAndStaticSolidNever", [](PhysicsStage&, GameObject& a, GameObject&) { Trigger(a); }, {}},
    {"TwoStaticSolidsNever", [](PhysicsStage&, GameObject&, GameObject&) {}, {}},
    {"TwoStaticTriggersNever",
     [](PhysicsStage&, GameObject& a, GameObject& b) {
       Trigger(a);
       Trigger(b);
     },
     {}},
    {"KinematicTriggerAndStaticSolid",
     [](PhysicsStage& s, GameObject& a, GameObject&) {
       s.Kinematic(a);
       Trigger(a);
     },
     {"a.TriggerEnter:b", "b.TriggerEnter:a"}},
    {"KinematicSolidAndStaticTrigger",
     [](PhysicsStage& s, GameObject& a, GameObject& b) {
       s.Kinematic(a);
       Trigger(b);
     },
     {"a.TriggerEnter:b", "b.TriggerEnter:a"}},
    {"TwoKinematicTriggers",
     [](PhysicsStage& s, GameObject& a, GameObject& b) {
       s.Kinematic(a);
       s.Kinematic(b);
       Trigger(a);
       Trigger(b);
     },
     {"a.TriggerEnter:b", "b.TriggerEnter:a"}},
    // The cart rams doors and bullets strike bodies while all are moved by code.
    {"KinematicSolidAndStaticSolidCollide",
     [](PhysicsStage& s, GameObject& a, GameObject&) { s.Kinematic(a); },
     {"a.CollisionEnter:b", "b.CollisionEnter:a"}},
    {"TwoKinematicSolidsCollide",
     [](PhysicsStage& s, GameObject& a, GameObject& b) {
       s.Kinematic(a);
       s.Kinematic(b);
     },
     {"a.CollisionEnter:b", "b.CollisionEnter:a"}},
    {"DynamicSolidAndStaticTrigger",
     [](PhysicsStage&, GameObject& a, GameObject& b) {
       // With gravity off the body is not pulled away from the zone, and the dynamic case differs
       // from the kinematic ones only in the kind of body.
       a.AddComponent<Rigidbody>().SetUseGravity(false);
       Trigger(b);
     },
     {"a.TriggerEnter:b", "b.TriggerEnter:a"}},
    {"CollidersOfOneBodyNever",
     [](PhysicsStage& s, GameObject& a, GameObject& b) {
       // As a child without a Rigidbody of its own, b lends its box to a's body, so both boxes
       // belong to one body although they still overlap.
       b.transform().SetParent(&a.transform());
       s.Kinematic(a);
     },
     {}},
    {"DisabledReceiverHearsNothing",
     [](PhysicsStage& s, GameObject& a, GameObject& b) {
       s.Kinematic(a);
       Trigger(b);
       // This log writes under the name "off", so a hook reaching it would show up as an extra
       // line beside those of a's enabled log.
       a.AddComponent<enginetest::ContactLog>(s.log, "off").SetEnabled(false);
     },
     {"a.TriggerEnter:b", "b.TriggerEnter:a"}},
};
INSTANTIATE_TEST_SUITE_P(Pairs, ContactRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A kinematic "mover" touching a static trigger "zone"; something takes one of them away.
struct LeaveCase {
  const char* name;
  std::function<void(PhysicsStage&, GameObject& zone, GameObject& mover)> leave;
  // Filled when the change ends the contact inside the call itself, before another frame has run.
  Log atOnce;      // during the call
  Log nextFrame;   // during the following frame
  bool comesBack;  // undoing the change enters again
  // Called only when comesBack is true. The other cases leave it empty, and calling an empty
  // std::function throws.
  std::function<void(GameObject& zone, GameObject& mover)> undo;
};

class LeavingContact : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingContact, EndsWithOneExitAndNothingAfter) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  // The mover hangs below a holder so that a case can switch off its parent. It takes its x = 0.3
  // from the holder, which puts it inside the zone.
  GameObject& holder = s.Object("holder", {0.3f, 0, 0});
  GameObject& mover = holder.CreateChild("mover");
  s.Kinematic(mover);
  mover.AddComponent<SphereCollider>();
  s.Listen(zone);
  s.Listen(mover);
  s.Frame();
  // An assertion that stops the test, because without a contact under way the later checks would
  // say nothing about leaving.
  ASSERT_EQ(s.Take(), (Log{"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"}));

  GetParam().leave(s, zone, mover);
  // Taken before the next Frame, which separates hooks called inside leave from those called by
  // the step after it.
  EXPECT_EQ(s.Take(), GetParam().atOnce);
  s.Frame();
  EXPECT_EQ(s.Take(), GetParam().nextFrame);
  // One more frame catches a second exit or a late stay from a contact that has already ended.
  s.Frame();
  EXPECT_EQ(s.Take(), Log{});
  // After a destruction there is nothing left to switch back on, so those cases end here.
  if (!GetParam().comesBack) return;
  GetParam().undo(zone, mover);
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"}));
}

// When one collider drops out, only the side that remains is told. Both logs stand above the table
// because it copies them, and namespace-scope objects in one file are initialised in the order of
// their definition.
const Log kZoneHearsExit = {"zone.TriggerExit:mover"};
const Log kMoverHearsExit = {"mover.TriggerExit:zone"};

// Three patterns appear here. Disabling a collider or deactivating an object gives the survivor
// its exit during the call and leaves the next frame silent. Destroying gives one last stay to
// both and then an exit to the survivor. Disabling only the body keeps both colliders alive, so
// both sides hear the exit, but not before the next frame.
const LeaveCase kLeaveCases[] = {
    {"MoverColliderDisabled",
     [](PhysicsStage&, GameObject&, GameObject& m) { m.GetComponent<SphereCollider>()->SetEnabled(false); },
     kZoneHearsExit,
     {},
     true,
     [](GameObject&, GameObject& m) { m.GetComponent<SphereCollider>()->SetEnabled(true); }},
    {"ZoneColliderDisabled",
     [](PhysicsStage&, GameObject& z, GameObject&) { z.GetComponent<BoxCollider>()->SetEnabled(false); },
     kMoverHearsExit,
     {},
     true,
     [](GameObject& z, GameObject&) { z.GetComponent<BoxCollider>()->SetEnabled(true); }},
    {"MoverDeactivated",
     [](PhysicsStage&, GameObject&, GameObject& m) { m.SetActive(false); },
     kZoneHearsExit,
     {},
     true,
     [](GameObject&, GameObject& m) { m.SetActive(true); }},
    {"MoverParentDeactivated",
     [](PhysicsStage&, GameObject&, GameObject& m) { m.Parent()->SetActive(false); },
     kZoneHearsExit,
     {},
     true,
     [](GameObject&, GameObject& m) { m.Parent()->SetActive(true); }},
    // Destruction waits for the end of the frame, after that frame's stay.
    {"MoverDestroyed",
     [](PhysicsStage&, GameObject&, GameObject& m) { engine::Destroy(m); },
     {},
     {"zone.TriggerStay:mover", "mover.TriggerStay:zone", "zone.TriggerExit:mover"},
     false,
     {}},
    {"MoverColliderDestroyed",
     [](PhysicsStage&, GameObject&, GameObject& m) { engine::Destroy(*m.GetComponent<SphereCollider>()); },
     {},
     {"zone.TriggerStay:mover", "mover.TriggerStay:zone", "zone.TriggerExit:mover"},
     false,
     {}},
    {"ZoneDestroyed",
     [](PhysicsStage&, GameObject& z, GameObject&) { engine::Destroy(z); },
     {},
     {"zone.TriggerStay:mover", "mover.TriggerStay:zone", "mover.TriggerExit:zone"},
     false,
     {}},
    // Without its body the mover is static, and static colliders do not meet.
    {"MoverBodyDisabled",
     [](PhysicsStage&, GameObject&, GameObject& m) { m.GetComponent<Rigidbody>()->SetEnabled(false); },
     {},
     {"zone.TriggerExit:mover", "mover.TriggerExit:zone"},
     true,
     [](GameObject&, GameObject& m) { m.GetComponent<Rigidbody>()->SetEnabled(true); }},
};
INSTANTIATE_TEST_SUITE_P(Ways, LeavingContact, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(TriggerReceivers, DestroyedReceiverIsNeverCalledWhileOthersGoOn) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  GameObject& mover = s.Object("mover", {0.3f, 0, 0});
  s.Kinematic(mover);
  mover.AddComponent<SphereCollider>();
  // Added before the zone's own log, so its line comes first: receivers on one object are called
  // in the order they were added.
  auto& doomed = zone.AddComponent<enginetest::ContactLog>(s.log, "doomed");
  s.Listen(zone);
  s.Frame();
  ASSERT_EQ(s.Take(), (Log{"doomed.TriggerEnter:mover", "zone.TriggerEnter:mover"}));

  engine::Destroy(doomed);
  s.Frame();  // still there during this frame's step
  EXPECT_EQ(s.Take(), (Log{"doomed.TriggerStay:mover", "zone.TriggerStay:mover"}));
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerStay:mover"});
  s.Listen(mover);  // a receiver added mid-contact waits for the next contact
  // At x = 5 the ball is far outside the zone. Only the zone logs the exit, since the mover's log
  // never heard this contact begin.
  mover.transform().SetPosition({5, 0, 0});
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerExit:mover"});
}

// Logs like ContactLog, then deactivates its own object on an enter.
struct Quitter : enginetest::ContactLog {
  using ContactLog::ContactLog;
  // Logs before switching off, so the line shows that the hook was reached. The deactivation
  // happens while the contact is still being delivered, so the other side may not have been told
  // yet.
  void OnTriggerEnter(engine::Collider& other) override {
    ContactLog::OnTriggerEnter(other);
    gameObject().SetActive(false);
  }
  void OnCollisionEnter(const engine::Collision& c) override {
    ContactLog::OnCollisionEnter(c);
    gameObject().SetActive(false);
  }
};

// A static "zone" and a kinematic ball "mover" overlapping; each receiver
// hears a contact's stays and exit only after hearing its enter.
struct PairingCase {
  const char* name;
  bool zoneFirst;  // its collider has the lower id, so it hears first
  bool solid;      // else the zone is a trigger
  // Attaches the receivers, once both objects and their colliders exist and before the first
  // frame.
  std::function<void(PhysicsStage&, GameObject& zone, GameObject& mover)> setUp;
  // Called once, after the first frame's log has been checked. It stays empty in cases where
  // nothing changes midway.
  std::function<void(PhysicsStage&, GameObject& zone, GameObject& mover)> afterFirstFrame;
  Log frames[4];  // the mover at x = 0.3, 0.3, 5 (apart), 0.3
};

// Googletest finds this through the argument's namespace, so it has to stay next to PairingCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const PairingCase& c, std::ostream* os) { *os << c.name; }

class PairedPerReceiver : public ::testing::TestWithParam<PairingCase> {};

TEST_P(PairedPerReceiver, NoStayOrExitWithoutTheEnter) {
  const PairingCase& c = GetParam();
  PhysicsStage s;
  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
  // Building is wrapped in two lambdas because the order of the calls settles which collider gets
  // the lower id. Pointers take the results, as a reference could not be set later.
  auto makeZone = [&] {
    zone = &s.Object("zone", {0, 0, 0});
    zone->AddComponent<BoxCollider>().SetTrigger(!c.solid);
  };
  auto makeMover = [&] {
    mover = &s.Object("mover", {0.3f, 0, 0});
    s.Kinematic(*mover);
    mover->AddComponent<SphereCollider>();
  };
  // Exactly one of the two makeZone calls runs, so the zone is built either just before or just
  // after the mover.
  if (c.zoneFirst) makeZone();
  makeMover();
  if (!c.zoneFirst) makeZone();
  c.setUp(s, *zone, *mover);
  // Frames 0 and 1 share a contact, frame 2 ends it at a distance, and frame 3 starts a new one,
  // in which a receiver that was passed over may hear again.
  const float moverAt[4] = {0.3f, 0.3f, 5.0f, 0.3f};
  for (int frame = 0; frame < 4; ++frame) {
    mover->transform().SetPosition({moverAt[frame], 0, 0});
    s.Frame();
    EXPECT_EQ(s.Take(), c.frames[frame]) << "frame " << frame;
    // Runs after Take, so a hook that it set off would be counted in frame 1's log. The check for
    // an empty function is needed because some cases leave it out.
    if (frame == 0 && c.afterFirstFrame) c.afterFirstFrame(s, *zone, *mover);
  }
}

void ListenBoth(PhysicsStage& s, GameObject& zone, GameObject& mover) {
  s.Listen(zone);
  s.Listen(mover);
}
// The Quitter logs under the name "zone", just as an ordinary log would, so the expected lines
// look the same in either case.
void QuitOnEnter(PhysicsStage& s, GameObject& zone, GameObject& mover) {
  zone.AddComponent<Quitter>(s.log, "zone");
  s.Listen(mover);
}
// The mover must already be listening, since the pointer is used unchecked.
enginetest::ContactLog& MoverLog(GameObject& mover) { return *mover.GetComponent<enginetest::ContactLog>(); }

const Log kBothEnter = {"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"};

// Who hears first decides what a quitting zone leaves behind. With the lower id it quits before
// the mover is told, so the mover hears neither enter nor exit. With the higher id the mover has
// already heard its enter and is owed the exit, which arrives in the same frame. The zone stays
// inactive in both cases, so later frames are silent even when the ball returns.
const PairingCase kPairingCases[] = {
    {"TriggerQuitsBeforeTheOtherSideHears", true, false, QuitOnEnter, {}, {{"zone.TriggerEnter:mover"}, {}, {}, {}}},
    {"TriggerQuitsAfterTheOtherSideHeard",
     false,
     false,
     QuitOnEnter,
     {},
     {{"mover.TriggerEnter:zone", "zone.TriggerEnter:mover", "mover.TriggerExit:zone"}, {}, {}, {}}},
    {"SolidQuitsBeforeTheOtherSideHears", true, true, QuitOnEnter, {}, {{"zone.CollisionEnter:mover"}, {}, {}, {}}},
    {"ReceiverAddedMidContactWaitsForTheNext",
     true,
     false,
     [](PhysicsStage& s, GameObject& zone, GameObject&) { s.Listen(zone); },
     [](PhysicsStage& s, GameObject&, GameObject& mover) { s.Listen(mover); },
     {{"zone.TriggerEnter:mover"}, {"zone.TriggerStay:mover"}, {"zone.TriggerExit:mover"}, kBothEnter}},
    {"ReceiverEnabledMidContactWaitsForTheNext",
     true,
     false,
     [](PhysicsStage& s, GameObject& zone, GameObject& mover) {
       ListenBoth(s, zone, mover);
       // The log is present but off when the contact begins. Being switched on later does not make
       // up for the missed enter, so it stays silent until frame 3.
       MoverLog(mover).SetEnabled(false);
     },
     [](PhysicsStage&, GameObject&, GameObject& mover) { MoverLog(mover).SetEnabled(true); },
     {{"zone.TriggerEnter:mover"}, {"zone.TriggerStay:mover"}, {"zone.TriggerExit:mover"}, kBothEnter}},
    {"ReceiverSwitchedOffAndOnMidContactHearsTheRest",
     true,
     false,
     ListenBoth,
     [](PhysicsStage&, GameObject&, GameObject& mover) {
       // Off and on again between two frames: the log had heard the enter, so it keeps its right
       // to the stay and the exit.
       MoverLog(mover).SetEnabled(false);
       MoverLog(mover).SetEnabled(true);
     },
     {kBothEnter,
      {"zone.TriggerStay:mover", "mover.TriggerStay:zone"},
      {"zone.TriggerExit:mover", "mover.TriggerExit:zone"},
      kBothEnter}},
};
INSTANTIATE_TEST_SUITE_P(Hooks, PairedPerReceiver, ::testing::ValuesIn(kPairingCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct Thrower : engine::Component, engine::ContactReceiver {
  void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("receiver failed"); }
};

TEST(TriggerReceivers, OneFailingReceiverDoesNotStopTheOthers) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  // On both objects the Thrower is added ahead of the log. A failure must therefore be contained
  // for each receiver separately: if it ended the whole delivery, the lines expected below would
  // be missing.
  zone.AddComponent<Thrower>();
  s.Listen(zone);
  GameObject& mover = s.Object("mover", {0.3f, 0, 0});
  s.Kinematic(mover);
  mover.AddComponent<SphereCollider>();
  mover.AddComponent<Thrower>();
  s.Listen(mover);
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"zone.TriggerEnter:mover", "mover.TriggerEnter:zone"}));
}

TEST(TriggerReceivers, ReceiverThatDisablesTheOtherColliderEndsTheContactAtOnce) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  s.Listen(zone);
  struct Killer : engine::Component, engine::ContactReceiver {
    void OnTriggerEnter(engine::Collider& other) override { other.SetEnabled(false); }
  };
  // Added after the zone's log, so that log hears the enter before the mover's collider is
  // switched off. The exit follows from inside the same delivery.
  zone.AddComponent<Killer>();
  GameObject& mover = s.Object("mover", {0.3f, 0, 0});
  s.Kinematic(mover);
  mover.AddComponent<SphereCollider>();
  s.Listen(mover);
  s.Frame();
  // The mover left before its own side heard the enter, so it hears nothing.
  EXPECT_EQ(s.Take(), (Log{"zone.TriggerEnter:mover", "zone.TriggerExit:mover"}));
  // The contact has already ended, so the next step must not report its exit again.
  s.Frame();
  EXPECT_EQ(s.Take(), Log{});
}

// A body made of a box on its own object and a ball on a child.
TEST(TriggerReceivers, NameThePartOfABodyThatTouchedAndTellTheBodysObject) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {3, 0, 0});
  auto& zoneBox = zone.AddComponent<BoxCollider>();
  zoneBox.SetSize({2, 2, 2});
  zoneBox.SetTrigger(true);
  s.Listen(zone);
  GameObject& body = s.Object("body", {0, 0, 0});
  s.Kinematic(body);
  body.AddComponent<BoxCollider>();
  GameObject& arm = body.CreateChild("arm");
  // This ball spans x = 1.5 to 2.5 and reaches into the zone, which covers 2 to 4, while the
  // body's own box ends at 0.5. Only the arm touches, yet the body's object is told as well, after
  // the arm.
  arm.transform().SetLocalPosition({2, 0, 0});
  arm.AddComponent<SphereCollider>();
  s.Listen(body);
  s.Listen(arm);
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"zone.TriggerEnter:arm", "arm.TriggerEnter:zone", "body.TriggerEnter:zone"}));
  // The box now spans 1.7 to 2.7 and enters, while the arm at 4.2 still reaches back to 3.7 and
  // stays. The body hears both contacts, but the arm hears only its own.
  body.GetComponent<Rigidbody>()->MovePosition({2.2f, 0, 0});
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"zone.TriggerEnter:body", "body.TriggerEnter:zone", "zone.TriggerStay:arm",
                           "arm.TriggerStay:zone", "body.TriggerStay:zone"}));
}

TEST(TriggerSwitch, SwitchingIsTriggerTradesOneKindOfContactForTheOther) {
  PhysicsStage s;
  GameObject& door = s.Object("door", {0, 0, 0});
  door.AddComponent<BoxCollider>();
  s.Listen(door);
  // The cart's box starts at x = 0.3 and the door's ends at 0.5, so they overlap by 0.2 all
  // through the test. Only the trigger flags change.
  GameObject& cart = s.Object("cart", {0.8f, 0, 0});
  s.Kinematic(cart);
  auto& cartBox = cart.AddComponent<BoxCollider>();
  s.Listen(cart);
  s.Frame();
  ASSERT_EQ(s.Take(), (Log{"door.CollisionEnter:cart", "cart.CollisionEnter:door"}));

  // Without a movement, the solid contact must end and the trigger contact begin in a single
  // frame.
  cartBox.SetTrigger(true);
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"door.CollisionExit:cart", "cart.CollisionExit:door", "door.TriggerEnter:cart",
                           "cart.TriggerEnter:door"}));
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"door.TriggerStay:cart", "cart.TriggerStay:door"}));

  // Both flags change before the next step. One side is still a trigger when it runs, so the
  // contact goes on with a stay instead of an exit and a new enter.
  cartBox.SetTrigger(false);
  door.GetComponent<BoxCollider>()->SetTrigger(true);  // a static one too
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"door.TriggerStay:cart", "cart.TriggerStay:door"}));
  // Now neither side is a trigger. Collision lines come before trigger lines here too, so the new
  // enter is logged ahead of the old exit.
  door.GetComponent<BoxCollider>()->SetTrigger(false);
  s.Frame();
  EXPECT_EQ(s.Take(), (Log{"door.CollisionEnter:cart", "cart.CollisionEnter:door", "door.TriggerExit:cart",
                           "cart.TriggerExit:door"}));
}

TEST(TriggerShapes, ScalingAnObjectReshapesItsColliders) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  zone.AddComponent<SphereCollider>().SetTrigger(true);
  s.Listen(zone);
  GameObject& crate = s.Object("crate", {3, 0, 0});
  s.Kinematic(crate);
  crate.AddComponent<BoxCollider>();                   // from x = 2.5
  // The sphere now ends 0.25 short of the crate's face, so the frame must stay silent.
  zone.transform().SetLocalScale({4.5f, 4.5f, 4.5f});  // a static one: radius 2.25
  s.Frame();
  EXPECT_EQ(s.Take(), Log{});
  crate.transform().SetLocalScale({2, 1, 1});  // one on a body: from x = 2
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerEnter:crate"});
  crate.transform().SetLocalScale({1, 1, 1});
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerExit:crate"});
  // Half a unit times 6 gives a radius of 3, past the crate's face at 2.5. The crate does not
  // move, so the static collider's new size alone has to start the contact.
  zone.transform().SetLocalScale({6, 6, 6});
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerEnter:crate"});
}

TEST(TriggerShapes, TriggerOnAFallingBodyFallsWithIt) {
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, -5, 0});
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  s.Listen(zone);
  GameObject& ball = s.Object("ball", {0, 0, 0});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<SphereCollider>().SetTrigger(true);
  // The limit of 100 frames ends the test with a failed check instead of an endless loop if the
  // ball never reaches the zone.
  for (int i = 0; i < 100 && s.log.empty(); ++i) s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerEnter:ball"});
  // The zone's top is at y = -4.5 and the ball's radius is 0.5, so they meet with the ball's
  // centre at -4. The enter has to come within the next half unit of fall, which shows that the
  // trigger moves along with its body.
  EXPECT_LT(ball.transform().Position().y, -4.0f);
  EXPECT_GT(ball.transform().Position().y, -4.5f);
}

// The values index kShapeNames, so both lists must keep the same order.
enum class OverlapShape { Sphere, Capsule, Box, TurnedBox };

// Each shape reaches 0.5 from its centre along x, a box turned 45 degrees about y sqrt(0.5).
float Reach(OverlapShape shape) { return shape == OverlapShape::TurnedBox ? std::sqrt(0.5f) : 0.5f; }

void Add(GameObject& object, OverlapShape shape) {
  switch (shape) {
    case OverlapShape::Sphere:
      object.AddComponent<SphereCollider>();
      return;
    case OverlapShape::Capsule:
      // The height adds length across the x axis only, so the capsule still reaches 0.5 along x,
      // as Reach says.
      object.AddComponent<engine::CapsuleCollider>().SetHeight(3.0f);
      return;
    case OverlapShape::TurnedBox:
      object.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
      [[fallthrough]];
    case OverlapShape::Box:
      object.AddComponent<BoxCollider>();
      return;
  }
}

struct OverlapCase {
  OverlapShape trigger;
  OverlapShape other;
  bool otherIsTrigger;
};

class TriggerOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Side by side along x, a hair apart and then a hair into each other; then the
// trigger's centre is put inside the other shape, where both cores overlap.
TEST_P(TriggerOverlap, BeginsExactlyWhereTheShapesMeet) {
  const OverlapCase c = GetParam();
  PhysicsStage s;
  GameObject& zone = s.Object("zone", {0, 0, 0});
  Add(zone, c.trigger);
  zone.GetComponent<engine::Collider>()->SetTrigger(true);
  s.Listen(zone);
  // The distance between centres at which the surfaces just meet. For a sphere and a turned box it
  // is 0.5 + 0.707 = 1.207, so the test expects nothing at 1.217 and an enter at 1.197.
  const float touching = Reach(c.trigger) + Reach(c.other);
  GameObject& other = s.Object("other", {touching + 0.01f, 0, 0});
  s.Kinematic(other);
  Add(other, c.other);
  other.GetComponent<engine::Collider>()->SetTrigger(c.otherIsTrigger);
  s.Frame();
  EXPECT_EQ(s.Take(), Log{});
  other.transform().SetPosition({touching - 0.01f, 0, 0});
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerEnter:other"});
  // The centres are now about 0.22 apart, less than the 0.5 each shape has around its centre. Such
  // a deep overlap must still count as the same contact.
  other.transform().SetPosition({0.1f, 0.2f, 0});
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerStay:other"});
  other.transform().SetPosition({touching + 0.01f, 0, 0});
  s.Frame();
  EXPECT_EQ(s.Take(), Log{"zone.TriggerExit:other"});
}

std::vector<OverlapCase> OverlapCases() {
  std::vector<OverlapCase> cases;
  // The turned box appears only as the other shape, which makes 3 x 4 x 2 = 24 cases.
  for (OverlapShape trigger : {OverlapShape::Sphere, OverlapShape::Capsule, OverlapShape::Box}) {
    for (OverlapShape other :
         {OverlapShape::Sphere, OverlapShape::Capsule, OverlapShape::Box, OverlapShape::TurnedBox}) {
      for (bool otherIsTrigger : {false, true}) cases.push_back({trigger, other, otherIsTrigger});
    }
  }
  return cases;
}

const char* const kShapeNames[] = {"Sphere", "Capsule", "Box", "TurnedBox"};

INSTANTIATE_TEST_SUITE_P(Shapes, TriggerOverlap, ::testing::ValuesIn(OverlapCases()),
                         [](const ::testing::TestParamInfo<OverlapCase>& param) {
                           // Starts from a std::string because two character pointers cannot be
                           // joined with +. A result looks like SphereMeetsTurnedBoxTrigger.
                           return std::string(kShapeNames[static_cast<int>(param.param.trigger)]) + "Meets" +
                                  kShapeNames[static_cast<int>(param.param.other)] +
                                  (param.param.otherIsTrigger ? "Trigger" : "Solid");
                         });

}  // namespace
