/*
 * Checks how a route component leads a cart through a list of points by handing them one after
 * another to a straight-line mover. The route enables the mover when it starts and disables it
 * when it is stopped or completed. Its points are offsets from where the cart stood at the start,
 * so entry 1, (0, 0, 10), becomes (2, 0, 13) in the world.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/cart/MoveToPath.h"
#include "game/cart/MoverStage.h"
#include "game/cart/StaticMovement.h"

namespace gametest {
namespace {

// A cart at (2, 0, 3) on a straight-line mover of speed 2, with the route
// (0, 0, 0), (0, 0, 10), (5, 0, 10): ten units forward, then five to the right.
struct RouteFollowing : testing::Test, MoverStage {
  engine::GameObject& cart = Spawn(std::string(R"({"name": "Cart", "position": [2, 0, 3], "components": [)") + kBody + R"(,
      {"class": "StaticMovement", "enabled": false, "fields": {"_movementSpeed": 2}},
      {"class": "MoveToPath", "fields": {"_targetPositions": [[0, 0, 0], [0, 0, 10], [5, 0, 10]]}}]})");
  game::MoveToPath& route = *cart.GetComponent<game::MoveToPath>();
  game::StaticMovement& mover = *cart.GetComponent<game::StaticMovement>();
  int completed = 0;

  RouteFollowing() { route.Events.Completed.AddListener([this] { ++completed; }); }
  glm::vec3 At() const { return cart.transform().Position(); }
};

// At speed 2 the first leg of 10 units takes 5 s and the second of 5 units takes 2.5 s. The checks
// fall at 4.8 s, just short of the corner, at 5.2 s, just past it, and at 7.7 s, after the end.
TEST_F(RouteFollowing, TravelsThePointsInOrderAndCompletesOnce) {
  route.StartMovement();
  EXPECT_TRUE(mover.Enabled());
  // A fresh straight-line mover counts as arrived, so entry 0 (the start) is skipped at once.
  EXPECT_EQ(route.CurrentPathIndex(), 1);
  Seconds(4.8);
  EXPECT_NEAR(At().x, 2, 1e-4);
  EXPECT_NEAR(At().z, 3 + 2 * 4.8, 0.05);
  Seconds(0.4);
  EXPECT_EQ(route.CurrentPathIndex(), 2);
  Seconds(2.5);
  EXPECT_GT(At().x, 6.5);
  EXPECT_NEAR(At().z, 13, 0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(route.IsCompleted());
  EXPECT_FALSE(mover.Enabled());
  EXPECT_FALSE(route.TargetPos().has_value());
  std::vector<glm::vec3> ahead;
  // With no points left, the list holds only the cart's own position.
  route.NextTargets(ahead);
  ASSERT_EQ(ahead.size(), 1u);
  EXPECT_EQ(ahead[0], At());

  const glm::vec3 end = At();
  // Starting a completed route again must neither move the cart nor report a second completion.
  route.StartMovement();
  Seconds(1);
  EXPECT_EQ(At(), end);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(mover.Enabled());
}

TEST_F(RouteFollowing, StoppedHalfwayResumesToTheSamePointFromTheSameStart) {
  route.StartMovement();
  Seconds(2);
  route.StopMovement();
  EXPECT_FALSE(mover.Enabled());
  const glm::vec3 held = At();
  Seconds(1);
  EXPECT_EQ(At(), held);
  EXPECT_EQ(route.StartPos(), glm::vec3(2, 0, 3));

  route.StartMovement();
  EXPECT_EQ(route.CurrentPathIndex(), 1);
  // Still counted from the first start. Taking the held place, near z = 7, as a new start would
  // put this target near z = 17.
  EXPECT_EQ(mover.TargetPoint(), glm::vec3(2, 0, 13));
  std::vector<glm::vec3> ahead;
  route.NextTargets(ahead);
  EXPECT_EQ(ahead, (std::vector<glm::vec3>{held, {2, 0, 13}, {7, 0, 13}}));
  // About 6 units of the first leg and 5 of the second remain, which takes 5.5 s.
  Seconds(6);
  EXPECT_EQ(completed, 1);
}

// Entry 0 has no segment leading to it and gives the direction of the first one. Entry 2 gives (5,
// 0, 10) - (0, 0, 10), scaled to length 1.
TEST_F(RouteFollowing, NormalsAreTheDirectionsOfTheArrivingSegments) {
  EXPECT_EQ(route.GetNormal(0), glm::vec3(0, 0, 1));
  EXPECT_EQ(route.GetNormal(1), glm::vec3(0, 0, 1));
  EXPECT_EQ(route.GetNormal(2), glm::vec3(1, 0, 0));
  route.SetCurrentPathIndex(2);
  EXPECT_EQ(route.TargetPosNormal(), glm::vec3(1, 0, 0));
  EXPECT_EQ(route.TargetPos(), glm::vec3(5, 0, 10));
}

TEST_F(RouteFollowing, AnIndexPastTheRouteCompletesInsteadOfReadingPastIt) {
  // A mover still on its way does not advance the index, so the index itself is checked.
  mover.SetTargetPoint({50, 0, 50});
  route.SetCurrentPathIndex(3);
  route.StartMovement();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(mover.Enabled());
  EXPECT_EQ(At(), glm::vec3(2, 0, 3));
}

// The route ends without reporting completion, and later calls to stop or start it do nothing
// harmful. `mover` dangles after the Destroy, so the checks use only the route.
TEST_F(RouteFollowing, ADestroyedMoverEndsTheRouteWithoutBeingTouched) {
  route.StartMovement();
  Seconds(1);
  world.Destroy(mover);
  Seconds(1);
  EXPECT_FALSE(route.IsTravelling());
  route.StopMovement();
  route.StartMovement();
  Seconds(1);
  EXPECT_EQ(completed, 0);
}

TEST_F(RouteFollowing, ADestroyedBodyHoldsTheMoverWhereItIs) {
  route.StartMovement();
  Seconds(1);
  world.Destroy(*cart.GetComponent<engine::Rigidbody>());
  // Lets the destruction take effect before the resting place is noted.
  Frames(1);
  const glm::vec3 held = At();
  Seconds(1);
  EXPECT_EQ(At(), held);
}

}  // namespace
}  // namespace gametest
