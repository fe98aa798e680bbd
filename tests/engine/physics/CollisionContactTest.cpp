/*
 * Follows contacts from the first touch to the last. FallingBall drops a ball onto a slab and
 * reads two records of the same contacts: the log that Listen fills and a ContactProbe on each
 * object. It runs once with the floor created first and once with the ball first, since neither
 * order may change what the hooks report. KinematicPush checks instead that a kinematic box moved
 * by MovePosition shoves a dynamic ball along the floor.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::BoxCollider;
using engine::Collision;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using enginetest::Log;
using enginetest::PhysicsStage;

// Keeps what the last collision hook saw.
struct ContactProbe : engine::Component, engine::ContactReceiver {
  glm::vec3 normal{0.0f};
  glm::vec3 point{0.0f};
  std::size_t points = 0;
  engine::Rigidbody* otherBody = nullptr;
  void OnCollisionStay(const Collision& c) override {
    points = c.contacts.size();
    // Without contacts the older normal, point and body stay in place and only points drops to 0,
    // so a reader must check points before trusting the rest.
    if (points == 0) return;
    normal = c.contacts[0].normal;
    point = c.contacts[0].point;
    otherBody = c.rigidbody;
  }
};

class FallingBall : public ::testing::TestWithParam<bool> {};

// A ball of radius 0.5 dropped from 3 m onto a slab whose top is at y = 0.5.
TEST_P(FallingBall, EntersOnceStaysWhileRestingAndExitsWhenLifted) {
  PhysicsStage s;
  bool floorFirst = GetParam();
  GameObject* floor = nullptr;
  auto makeFloor = [&] {
    floor = &s.Object("floor", {0, 0, 0});
    floor->AddComponent<BoxCollider>().SetSize({10, 1, 10});
    s.Listen(*floor);
  };
  if (floorFirst) makeFloor();
  GameObject& ball = s.Object("ball", {0, 3, 0});
  auto& body = ball.AddComponent<Rigidbody>();
  ball.AddComponent<SphereCollider>();
  s.Listen(ball);
  auto& ballProbe = ball.AddComponent<ContactProbe>();
  if (!floorFirst) makeFloor();
  auto& floorProbe = floor->AddComponent<ContactProbe>();

  int falling = 0;
  // Ends on the first frame that logs anything. The cap of 100 frames, 2 s of fall, keeps a ball
  // that never lands from looping forever.
  for (; falling < 100 && s.log.empty(); ++falling) s.Frame();
  ASSERT_LT(falling, 100) << "the ball never landed";
  // About 0.64 s to fall 2 m.
  EXPECT_NEAR(falling * 0.02, 0.64, 0.1);
  Log entered = s.Take();
  // The order in which the two objects hear of one contact is not under test, so both logs are
  // sorted before comparing.
  std::sort(entered.begin(), entered.end());
  EXPECT_EQ(entered, (Log{"ball.CollisionEnter:floor", "floor.CollisionEnter:ball"}));

  // Take empties the log, so each frame must bring exactly one stay per object, with no second
  // enter and no gap.
  for (int i = 0; i < 50; ++i) {
    s.Frame();
    Log stay = s.Take();
    std::sort(stay.begin(), stay.end());
    ASSERT_EQ(stay, (Log{"ball.CollisionStay:floor", "floor.CollisionStay:ball"})) << "frame " << i;
  }
  // The slab's top at 0.5 plus the radius of 0.5 puts the resting centre at 1.0.
  EXPECT_NEAR(ball.transform().Position().y, 1.0f, 0.02f);
  EXPECT_NEAR(glm::length(body.Velocity()), 0.0f, 0.05f);
  ASSERT_GT(ballProbe.points, 0u);
  EXPECT_NEAR(glm::dot(ballProbe.normal, glm::vec3(0, 1, 0)), 1.0f, 1e-3f) << "from the floor towards the ball";
  EXPECT_NEAR(glm::dot(floorProbe.normal, glm::vec3(0, -1, 0)), 1.0f, 1e-3f) << "from the ball towards the floor";
  EXPECT_NEAR(ballProbe.point.y, 0.5f, 0.02f);
  // The floor has no Rigidbody, so the ball is told null, while the floor is told the ball's body.
  EXPECT_EQ(ballProbe.otherBody, nullptr);
  EXPECT_EQ(floorProbe.otherBody, &body);

  // At y = 5 the ball's underside is 4 m above the slab. The next frame must report the exit, and
  // the one after it nothing, so an exit comes only once.
  body.SetPosition({0, 5, 0});
  s.Frame();
  Log left = s.Take();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Log{"ball.CollisionExit:floor", "floor.CollisionExit:ball"}));
  s.Frame();
  EXPECT_EQ(s.Take(), Log{});
}

INSTANTIATE_TEST_SUITE_P(CreationOrder, FallingBall, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "FloorFirst" : "BallFirst"; });

TEST(KinematicPush, MovePositionSweepsADynamicBodyAlong) {
  PhysicsStage s;
  GameObject& floor = s.Object("floor", {0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
  GameObject& ball = s.Object("ball", {2, 0.5f, 0});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<SphereCollider>();
  GameObject& pusher = s.Object("pusher", {0, 0.5f, 0});
  auto& body = s.Kinematic(pusher);
  pusher.AddComponent<BoxCollider>();
  // The box's face starts at x = 0.5 and the ball's near side at 1.5, so the box covers 1 m, about
  // ten frames, before it starts to push.
  for (int i = 1; i <= 50; ++i) {
    body.MovePosition({0.1f * static_cast<float>(i), 0.5f, 0});
    s.Frame();
  }
  EXPECT_FLOAT_EQ(pusher.transform().Position().x, 5.0f);
  // The ball stays ahead of the box face at x = 5.5.
  EXPECT_GT(ball.transform().Position().x, 5.9f);
}

}  // namespace
