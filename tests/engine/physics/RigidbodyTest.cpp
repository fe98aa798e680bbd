/*
 * Checks how a Rigidbody moves under gravity, set velocities, forces, teleports and kinematic
 * moves, and how it ties in with colliders on its object. Expected values follow from the fixed
 * step of 0.02 s, with the speed updated before the position. The last part runs a crowded scene
 * several times and compares hashes of the outcome, so that a change which makes the simulation
 * depend on anything but its input shows up.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::RigidbodyConstraint;
using engine::SphereCollider;
using enginetest::PhysicsStage;

TEST(Rigidbody, DynamicBodyFallsAndKinematicOneStays) {
  PhysicsStage s;
  GameObject& falling = s.Object("falling", {0, 10, 0});
  falling.AddComponent<Rigidbody>();
  falling.AddComponent<SphereCollider>();
  GameObject& held = s.Object("held", {5, 10, 0});
  s.Kinematic(held);
  held.AddComponent<SphereCollider>();
  for (int i = 0; i < 50; ++i) s.Frame();
  // Fifty steps of 0.02 s, each adding g * dt to the speed before moving.
  EXPECT_NEAR(falling.transform().Position().y, 10.0f - 9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
  // Fifty steps make one second, so the speed equals g. The drop is about 5.003 m, a little more
  // than the 4.905 m of the continuous formula, because each step moves with the speed already
  // raised.
  EXPECT_NEAR(falling.GetComponent<Rigidbody>()->Velocity().y, -9.81f, 0.05f);
  // Compared exactly: a kinematic body that nobody moves must not drift at all.
  EXPECT_EQ(held.transform().Position(), glm::vec3(5, 10, 0));
}

TEST(Rigidbody, KinematicSwitchAtRunTime) {
  PhysicsStage s;
  GameObject& o = s.Object("o", {0, 10, 0});
  auto& body = s.Kinematic(o);
  o.AddComponent<SphereCollider>();
  for (int i = 0; i < 10; ++i) s.Frame();
  EXPECT_EQ(o.transform().Position().y, 10.0f);

  body.SetKinematic(false);
  for (int i = 0; i < 10; ++i) s.Frame();
  float dropped = o.transform().Position().y;
  // Ten steps drop it by 9.81 * 0.0004 * 55, about 0.22 m, to roughly 9.78.
  EXPECT_LT(dropped, 9.9f);

  body.SetKinematic(true);
  for (int i = 0; i < 10; ++i) s.Frame();
  // Turning kinematic again stops the body where it is, and the speed it had gained is gone too.
  EXPECT_EQ(o.transform().Position().y, dropped);
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

// The parameter chooses the collider: true for a solid capsule, false for a sphere that is only a
// trigger. Both must behave alike.
class MovePosition : public ::testing::TestWithParam<bool> {};

// With a solid collider the simulation tracks the body; a bullet's trigger alone it does not.
TEST_P(MovePosition, LandsAfterTheStepAndReportsItsSpeed) {
  PhysicsStage s;
  GameObject& o = s.Object("o", {0, 0, 0});
  auto& body = s.Kinematic(o);
  if (GetParam()) {
    o.AddComponent<engine::CapsuleCollider>();
  } else {
    o.AddComponent<SphereCollider>().SetTrigger(true);
  }
  // Only sets a target for the next step. The transform changes and the speeds appear when that
  // step runs.
  body.MovePosition({1, 0, 0});
  body.MoveRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
  EXPECT_EQ(o.transform().Position(), glm::vec3(0.0f)) << "not before the step";
  s.Frame();
  EXPECT_EQ(o.transform().Position(), glm::vec3(1, 0, 0));
  EXPECT_NEAR(glm::degrees(glm::angle(o.transform().Rotation())), 30.0f, 1e-3f);
  EXPECT_NEAR(body.Velocity().x, 50.0f, 1e-2f) << "1 m in 0.02 s";
  // 30 degrees is about 0.524 rad, and over 0.02 s that makes about 26.2 rad/s.
  EXPECT_NEAR(body.AngularVelocity().y, glm::radians(30.0f) / 0.02f, 1e-2f);
  // No new target was given, so the speed worked out from the last move must not linger.
  s.Frame();
  EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 1e-4f) << "no move, no speed";
  EXPECT_NEAR(glm::length(body.AngularVelocity()), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, MovePosition, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Solid" : "TriggerOnly"; });

TEST(Rigidbody, TeleportByTransformKeepsTheFall) {
  PhysicsStage s;
  GameObject& o = s.Object("o", {0, 10, 0});
  auto& body = o.AddComponent<Rigidbody>();
  o.AddComponent<SphereCollider>();
  for (int i = 0; i < 10; ++i) s.Frame();
  float speed = body.Velocity().y;
  // Writing the transform moves the body but leaves its velocity alone. After ten steps that is
  // about -1.96 m/s, so the next step falls about 0.043 m from the new height.
  o.transform().SetPosition({3, 50, 0});
  s.Frame();
  EXPECT_FLOAT_EQ(o.transform().Position().x, 3.0f);
  EXPECT_NEAR(o.transform().Position().y, 50.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-3f);
}

TEST(Rigidbody, VelocityWithoutGravityAndFrozenAxes) {
  PhysicsStage s;
  GameObject& o = s.Object("o", {0, 1, 0});
  auto& body = o.AddComponent<Rigidbody>();
  o.AddComponent<engine::CapsuleCollider>();
  body.SetUseGravity(false);
  body.SetConstraints({RigidbodyConstraint::FreezePositionY, RigidbodyConstraint::FreezeRotationX,
                       RigidbodyConstraint::FreezeRotationY, RigidbodyConstraint::FreezeRotationZ});
  // The y part of the velocity and the spin below run into frozen axes and must have no effect,
  // while x keeps its 5 m/s for one second.
  body.SetVelocity({5, 3, 0});
  body.SetAngularVelocity({0, 2, 0});
  for (int i = 0; i < 50; ++i) s.Frame();
  glm::vec3 at = o.transform().Position();
  EXPECT_NEAR(at.x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(at.y, 1.0f);
  EXPECT_NEAR(glm::angle(o.transform().Rotation()), 0.0f, 1e-5f);
}

// With no shape to simulate, the velocity must still be applied: 25 steps are 0.5 s, and at 2 m/s
// that is 1 m.
TEST(Rigidbody, BodyWithoutCollidersStillMoves) {
  PhysicsStage s;
  GameObject& o = s.Object("squad", {0, 0, 0});
  auto& body = o.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({0, 0, 2});
  for (int i = 0; i < 25; ++i) s.Frame();
  EXPECT_NEAR(o.transform().Position().z, 1.0f, 1e-4f);
}

TEST(Rigidbody, AddedAfterItsColliderTakesItOver) {
  PhysicsStage s;
  GameObject& o = s.Object("o", {0, 10, 0});
  auto& sphere = o.AddComponent<SphereCollider>();
  EXPECT_EQ(sphere.AttachedRigidbody(), nullptr);
  auto& body = o.AddComponent<Rigidbody>();
  // The link changes at once, without a frame, both when the body is added and when it is
  // disabled.
  EXPECT_EQ(sphere.AttachedRigidbody(), &body);
  body.SetEnabled(false);
  EXPECT_EQ(sphere.AttachedRigidbody(), nullptr);
}

struct ForceCase {
  const char* name;
  engine::ForceMode mode;
  glm::vec3 atOnce;     // the change of velocity right after the call
  // Counted from the velocity before the call, not from atOnce, so for an impulse both fields are
  // equal.
  glm::vec3 afterStep;  // and after the next physics step of 0.02 s
};

class AddForce : public ::testing::TestWithParam<ForceCase> {};

// A 2 kg ball floating free is given (4, 0, -2) in each mode, then left alone a step.
TEST_P(AddForce, ChangesTheVelocityAsItsModeSays) {
  const ForceCase& c = GetParam();
  // Each mode runs in a fresh stage, first free and then with x frozen, where only the z part of
  // the push may show.
  for (bool frozenX : {false, true}) {
    SCOPED_TRACE(frozenX ? "frozen along x" : "free");
    PhysicsStage s;
    GameObject& o = s.Object("ball", {0, 5, 0});
    auto& body = o.AddComponent<Rigidbody>();
    o.AddComponent<SphereCollider>();
    // A mass other than 1 tells the modes apart: Force and Impulse are divided by it, while
    // Acceleration and VelocityChange are not. For Force, 4 / 2 * 0.02 = 0.04.
    body.SetMass(2.0f);
    body.SetUseGravity(false);
    if (frozenX) body.SetConstraints({RigidbodyConstraint::FreezePositionX});
    const glm::vec3 start{1, 0, 0};
    body.SetVelocity(start);
    // Zeroes x when that axis is frozen. It applies to the start velocity as well as to the
    // expected change, since a frozen axis keeps no speed from SetVelocity either.
    const glm::vec3 keep = frozenX ? glm::vec3(0, 1, 1) : glm::vec3(1);
    const glm::vec3 base = start * keep;

    body.AddForce({4, 0, -2}, c.mode);
    glm::vec3 now = body.Velocity() - base;
    EXPECT_NEAR(glm::distance(now, c.atOnce * keep), 0.0f, 1e-5f) << now.x << ", " << now.y << ", " << now.z;
    s.Frame();
    glm::vec3 stepped = body.Velocity() - base;
    EXPECT_NEAR(glm::distance(stepped, c.afterStep * keep), 0.0f, 1e-5f)
        << stepped.x << ", " << stepped.y << ", " << stepped.z;
    // If the force were kept for this second step, the change along x would grow from 0.04 to
    // 0.08.
    s.Frame();  // a force lasts one step
    EXPECT_NEAR(glm::distance(body.Velocity() - base, c.afterStep * keep), 0.0f, 1e-5f);
  }
}

const ForceCase kForceCases[] = {
    {"Force", engine::ForceMode::Force, {0, 0, 0}, {0.04f, 0, -0.02f}},  // F / m * dt
    {"Acceleration", engine::ForceMode::Acceleration, {0, 0, 0}, {0.08f, 0, -0.04f}},  // a * dt
    {"Impulse", engine::ForceMode::Impulse, {2, 0, -1}, {2, 0, -1}},  // J / m
    {"VelocityChange", engine::ForceMode::VelocityChange, {4, 0, -2}, {4, 0, -2}},
};
INSTANTIATE_TEST_SUITE_P(Modes, AddForce, ::testing::ValuesIn(kForceCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Each mode is tried before a single step, so neither a direct change of velocity nor a stored
// force may get through.
TEST(Rigidbody, KinematicBodyIgnoresForces) {
  PhysicsStage s;
  GameObject& o = s.Object("o", {0, 0, 0});
  auto& body = s.Kinematic(o);
  o.AddComponent<SphereCollider>();
  for (engine::ForceMode mode : {engine::ForceMode::Force, engine::ForceMode::Acceleration, engine::ForceMode::Impulse,
                                 engine::ForceMode::VelocityChange}) {
    body.AddForce({10, 0, 0}, mode);
  }
  s.Frame();
  EXPECT_EQ(o.transform().Position(), glm::vec3(0.0f));
  EXPECT_EQ(body.Velocity(), glm::vec3(0.0f));
}

// A fixed scene of bodies falling onto a floor and knocking into each other
// and into a kinematic sweeper: the end state, bit for bit.
std::uint64_t RunScriptedScene() {
  PhysicsStage s;
  GameObject& floor = s.Object("floor", {0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({30, 1, 30});
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 24; ++i) {
    // Six columns and four rows, 0.9 apart: i = 23 lands at x = 2.0, z = 1.2. Heights rise by 0.37
    // per body, so the bodies reach the floor at different times.
    float x = static_cast<float>(i % 6) * 0.9f - 2.5f;
    float z = static_cast<float>(i / 6) * 0.9f - 1.5f;
    GameObject& o = s.Object("ball" + std::to_string(i), {x, 1.0f + 0.37f * static_cast<float>(i), z});
    o.AddComponent<Rigidbody>().SetMass(1.0f + 0.1f * static_cast<float>(i));
    // Odd numbers are balls and even ones boxes, so contacts between mixed shapes come up as well.
    if (i % 2) {
      o.AddComponent<SphereCollider>();
    } else {
      o.AddComponent<BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
    }
    bodies.push_back(&o);
  }
  GameObject& sweeper = s.Object("sweeper", {-8, 0.5f, 0});
  auto& sweeperBody = s.Kinematic(sweeper);
  sweeper.AddComponent<BoxCollider>().SetSize({1, 1, 6});
  // Only the floor listens. Its lines go into the hash, so the order of its contacts counts and
  // not just the final poses.
  s.Listen(floor);
  for (int frame = 0; frame < 300; ++frame) {
    // Goes from x = -8 to 6.95 at 2.5 m/s, right across the grid of fallen bodies.
    sweeperBody.MovePosition({-8.0f + 0.05f * static_cast<float>(frame), 0.5f, 0});
    s.Frame();
  }
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Byte by byte, with the running value carried along, so the order of the data matters too.
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  for (GameObject* o : bodies) {
    glm::vec3 p = o->transform().Position();
    glm::quat q = o->transform().Rotation();
    // Raw bytes instead of a tolerance: a difference in the last bit of one float counts, and so
    // would 0.0 against -0.0.
    mix(&p, sizeof p);
    mix(&q, sizeof q);
  }
  for (const std::string& line : s.log) mix(line.data(), line.size());
  return hash;
}

TEST(Determinism, TheSameSceneEndsTheSameEveryRun) {
  // No hash is stored in the test. The runs are compared only with each other, in one process and
  // each with its own stage, so a change of the engine that gives new but repeatable results still
  // passes.
  std::uint64_t first = RunScriptedScene();
  EXPECT_EQ(RunScriptedScene(), first);
  EXPECT_EQ(RunScriptedScene(), first);
}

}  // namespace
