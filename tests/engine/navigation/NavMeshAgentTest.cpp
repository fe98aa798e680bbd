/*
 * Puts a NavMeshAgent on a scene object and checks how its path, corners and destination respond
 * as that object is moved about a baked level. Planning starts from wherever the object stands, so
 * a test places the walker first and asks for a destination afterwards. The mesh belongs to the
 * world's navigation service, not to the agent: BuildMesh has to run before planning can succeed,
 * and one test uses the time before that.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavTestLevels.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;

// 20 x 20 ground with a wall across the middle, open at both ends.
struct NavMeshAgentPlanning : ::testing::Test {
  // Declared ahead of the world, which is constructed from it; the walker and its agent need the
  // world in turn, so the order of these members matters.
  engine::ManualClock clock;
  engine::World world{clock};
  engine::GameObject& walker = world.ActiveScene().CreateObject("walker");
  NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();

  void BuildMesh() {
    engine::NavMeshGeometry geometry;
    navtest::AddGround(geometry, 20, 20);
    // The wall covers z from -6 to 6, which leaves a gap of 4 at either end: a way from x = -5 to
    // x = 5 exists but has to bend.
    navtest::AddBlock(geometry, 0, 0, {1, 2, 12});
    ASSERT_TRUE(world.Service<engine::NavigationWorld>().Build(geometry));
  }
};

TEST_F(NavMeshAgentPlanning, PlansFromWhereItsObjectStands) {
  BuildMesh();
  walker.transform().SetPosition({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  ASSERT_EQ(agent.Path().Status(), NavMeshPathStatus::Complete);
  EXPECT_GT(agent.Corners().size(), 2u);
  EXPECT_LT(glm::distance(agent.Corners().front(), glm::vec3(-5, 0, 0)), 0.02f);
  EXPECT_LT(glm::distance(agent.Corners().back(), glm::vec3(5, 0, 0)), 0.02f);
  EXPECT_NEAR(agent.RemainingDistance(), agent.Path().Length(), 1e-4f);

  walker.transform().SetPosition({-3, 0, 8});
  // Replan takes no target. The start follows the object's new position while the end stays at the
  // destination given before.
  ASSERT_TRUE(agent.Replan());
  EXPECT_LT(glm::distance(agent.Corners().front(), glm::vec3(-3, 0, 8)), 0.02f);
  EXPECT_LT(glm::distance(agent.Corners().back(), glm::vec3(5, 0, 0)), 0.02f);
}

TEST_F(NavMeshAgentPlanning, RemainingDistanceShrinksAlongThePath) {
  BuildMesh();
  walker.transform().SetPosition({-5, 1, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  const float total = agent.RemainingDistance();
  const auto corners = agent.Corners();
  // Halfway along the second leg, one unit above the ground.
  const glm::vec3 halfway = glm::mix(corners[1], corners[2], 0.5f);
  walker.transform().SetPosition(halfway + glm::vec3(0, 1, 0));
  // One whole leg plus half of the next. The path isn't replanned after the move, and the object's
  // height above the ground must not add to the distance.
  const float walked = glm::distance(corners[0], corners[1]) + glm::distance(corners[1], halfway);
  EXPECT_NEAR(agent.RemainingDistance(), total - walked, 1e-3f);
}

TEST_F(NavMeshAgentPlanning, OffTheMeshKeepsItsOldPath) {
  BuildMesh();
  walker.transform().SetPosition({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  const auto before = std::vector<glm::vec3>(agent.Corners().begin(), agent.Corners().end());

  // Beyond the ground's edge at x = 10, six above the ground, and inside the wall.
  for (glm::vec3 away : {glm::vec3(40, 0, 0), glm::vec3(-5, 6, 0), glm::vec3(0, 0, 0)}) {
    walker.transform().SetPosition(away);
    EXPECT_FALSE(agent.IsOnNavMesh()) << away.x << ", " << away.y;
    // Aims at z = 3 instead of 0, so that a replaced path would show in its last corner.
    EXPECT_FALSE(agent.SetDestination({5, 0, 3}));
    ASSERT_EQ(agent.Corners().size(), before.size());
    EXPECT_EQ(agent.Corners().back(), before.back());
  }
  engine::NavMeshPath untouched;
  EXPECT_FALSE(agent.CalculatePath({5, 0, 0}, untouched));
  EXPECT_EQ(untouched.Status(), NavMeshPathStatus::Invalid);
}

TEST_F(NavMeshAgentPlanning, WithoutMeshHasNoPath) {
  EXPECT_FALSE(agent.IsOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
  EXPECT_FALSE(agent.HasPath());
  EXPECT_EQ(agent.RemainingDistance(), 0.0f);
  // The refused request still records its destination, which lets Replan succeed below without
  // being given one.
  ASSERT_TRUE(agent.Destination().has_value());

  BuildMesh();
  walker.transform().SetPosition({-5, 0, 0});
  EXPECT_TRUE(agent.Replan());
  agent.ResetPath();
  EXPECT_FALSE(agent.HasPath());
  // The mesh and the object's position are still good here; Replan refuses because ResetPath
  // dropped the destination as well.
  EXPECT_FALSE(agent.Replan());
}

}  // namespace
