/*
 * Checks a walker that follows a navigation mesh path to its target, and the component that turns
 * a body towards a heading. The mesh is built in the fixture's constructor, so it is ready when a
 * test sets a target. A test then sets the target, enables the mover and runs frames; the walker
 * moves only while a level is played.
 */
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavTestLevels.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/cart/MoverStage.h"
#include "game/cart/NavMeshMovement.h"
#include "game/cart/SmoothLookAtTarget.h"

namespace gametest {
namespace {

// 20 x 20 ground with a wall across the middle, open at both ends; a walker of speed 4 that
// feeds its heading to a turning component.
struct NavWalking : testing::Test, MoverStage {
  // The mover finds the turning component through the id "look". It is authored disabled, so a
  // test can set the target before the walk starts.
  engine::GameObject& walker = Spawn(std::string(R"({"name": "Walker", "position": [-5, 0, 0], "components": [)") + kBody + R"(,
      {"class": "NavMeshAgent"},
      {"class": "SmoothLookAtTarget", "id": "look", "fields": {"RotateSpeed": 1}},
      {"class": "NavMeshMovement", "enabled": false, "fields": {"_movementSpeed": 4, "_recalulatePathTime": 0.25,
        "IsLookingAtPath": true, "LookingAtFunction": "look"}}]})");
  game::NavMeshMovement& mover = *walker.GetComponent<game::NavMeshMovement>();
  game::SmoothLookAtTarget& look = *walker.GetComponent<game::SmoothLookAtTarget>();
  int started = 0;
  int ended = 0;
  game::DisposeContainer watchStart = mover.Started.Add(game::Handler<>([this] { ++started; }));
  game::DisposeContainer watchEnd = mover.Ended.Add(game::Handler<>([this] { ++ended; }));

  NavWalking() {
    engine::NavMeshGeometry geometry;
    navtest::AddGround(geometry, 20, 20);
    // The block covers x from -0.5 to 0.5 and z from -6 to 6, which leaves 4 units of ground at
    // either end.
    navtest::AddBlock(geometry, 0, 0, {1, 2, 12});
    // A fatal assertion cannot be used in a constructor, so a failed build is only noted here.
    EXPECT_TRUE(world.Service<engine::NavigationWorld>().Build(geometry));
  }
  glm::vec3 At() const { return walker.transform().Position(); }
};

TEST_F(NavWalking, WalksAroundTheWallToItsTargetAndRestsThere) {
  PlayLevel();
  mover.SetTargetPoint({5, 0, 0});
  mover.SetEnabled(true);
  EXPECT_EQ(started, 1);
  // A straight path has just two corners, its ends; more of them mean that it bends around the
  // wall. The path is there as soon as the mover is enabled, before any frame.
  ASSERT_GT(mover.Path().Corners().size(), 2u);
  bool crossedTheWall = false;
  // The frame limit keeps a walker that never arrives from looping for ever.
  for (int i = 0; i < 400 && mover.IsMove(); ++i) {
    Frames(1);
    if (std::abs(At().x) < 0.5f && std::abs(At().z) < 6) crossedTheWall = true;
  }
  EXPECT_FALSE(crossedTheWall);
  EXPECT_FALSE(mover.IsMove());
  // The walker may stop within the tolerance of 0.1 plus one step at speed 4; the last term allows
  // for rounding.
  EXPECT_LT(glm::distance(At(), glm::vec3(5, 0, 0)), 0.1f + 4 * Step() + 1e-3f);
  const glm::vec3 rest = At();
  Seconds(1);
  EXPECT_EQ(At(), rest);
  // Last heading: towards the target, which lies along +X from the last corner's side.
  EXPECT_GT(glm::length(look.TargetDirection()), 0.99f);

  mover.SetEnabled(false);
  EXPECT_EQ(ended, 1);
}

TEST_F(NavWalking, StandsStillWhileNoLevelIsPlayed) {
  mover.SetTargetPoint({5, 0, 0});
  mover.SetEnabled(true);
  Seconds(1);
  EXPECT_EQ(At(), glm::vec3(-5, 0, 0));
  PlayLevel();
  // The level alone sets the waiting walker off. Half a second at speed 4 is 2 units, less some
  // slack.
  Seconds(0.5);
  EXPECT_GT(glm::distance(At(), glm::vec3(-5, 0, 0)), 1.5f);
}

TEST_F(NavWalking, ATargetWithinToleranceAndOneStepIsAlreadyReached) {
  PlayLevel();
  // Lies 0.01 inside the limit of the tolerance plus one step, so the mover counts as arrived
  // before a frame has run.
  mover.SetTargetPoint({-5 + 0.1f + 4 * Step() - 0.01f, 0, 0});
  mover.SetEnabled(true);
  EXPECT_FALSE(mover.IsMove());
  Seconds(0.5);
  EXPECT_EQ(At(), glm::vec3(-5, 0, 0));
}

TEST_F(NavWalking, ATargetOffTheMeshMovesOntoItsNearestPoint) {
  // The point is moved while it is being set; the mover is still disabled and no frame runs.
  mover.SetTargetPoint({40, 3, 0});
  // The mesh keeps the agent's radius (0.5) off the ground's edge at x = 10.
  EXPECT_NEAR(mover.TargetPoint().x, 9.5, 0.1);
  EXPECT_NEAR(mover.TargetPoint().y, 0, 0.3);
}

TEST_F(NavWalking, ADestroyedTurningComponentIsNeverFedAgain) {
  PlayLevel();
  mover.SetTargetPoint({5, 0, 0});
  mover.SetEnabled(true);
  Frames(5);
  world.Destroy(look);
  Seconds(1);
  // The walk goes on without the turning component.
  EXPECT_GT(glm::distance(At(), glm::vec3(-5, 0, 0)), 3.0f);
}

// The turning component alone on a body facing +Z, turning 1 x 365 degrees a second.
struct Turning : testing::Test, MoverStage {
  engine::GameObject& turner = Spawn(std::string(R"({"name": "Turner", "components": [)") + kBody + R"(,
      {"class": "SmoothLookAtTarget", "fields": {"RotateSpeed": 1}}]})");
  game::SmoothLookAtTarget& look = *turner.GetComponent<game::SmoothLookAtTarget>();
  glm::vec3 Forward() const { return turner.transform().Rotation() * glm::vec3(0, 0, 1); }
};

TEST_F(Turning, ZeroDirectionLeavesTheRotation) {
  Frames(10);
  EXPECT_EQ(turner.transform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(Turning, TurnsAcrossTheGroundAtItsSpeed) {
  // The height of 5 must not tilt the body: the turn goes to +X, 90 degrees away, which takes
  // about a quarter of a second.
  look.SetTargetDirection({1, 5, 0});
  Frames(1);
  // Rounding can push the dot product just above 1, where acos gives no number.
  const float firstStep = glm::degrees(std::acos(glm::clamp(glm::dot(Forward(), glm::vec3(0, 0, 1)), -1.0f, 1.0f)));
  EXPECT_NEAR(firstStep, 365 * Step(), 0.05);
  Seconds(0.5);
  EXPECT_NEAR(Forward().x, 1, 1e-4);
  EXPECT_NEAR(Forward().y, 0, 1e-4);
}

}  // namespace
}  // namespace gametest
