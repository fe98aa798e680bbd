/*
 * Bakes small levels into a NavMesh and checks the paths and nearest points it returns. The
 * expected positions are worked out by hand from the shapes and the agent radius, since the mesh
 * ends that far from ground edges and obstacles. Comparisons therefore allow for cell rounding
 * sideways and much less in height. The first part covers paths, the middle part sampling,
 * including points at the limits of float, and the last part which obstacles block and which
 * slopes and steps can be climbed.
 */
#include <array>
#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavTestLevels.h"

namespace {

using engine::NavMesh;
using engine::NavMeshBuildSettings;
using engine::NavMeshGeometry;
using engine::NavMeshPathStatus;
using engine::NavMeshShapeRole;
using navtest::AddBlock;
using navtest::AddGround;

// Recast keeps edges within about a cell of where the agent radius puts them.
constexpr float kEdgeTolerance = 0.3f;
// Floors come out a hair above whole cell heights.
constexpr float kHeightTolerance = 0.02f;

// 20 x 20 ground with a block on its middle, higher than an agent and wide
// enough to hold a walkable island if its inside were left hollow.
constexpr float kBlockHalf = 1.5f;
// The block covers -1.5 to 1.5 on x and z. Tests pick their points by these numbers, so changing
// the level shifts what they expect.
NavMesh GroundWithBlock() {
  NavMeshGeometry geometry;
  AddGround(geometry, 20, 20);
  AddBlock(geometry, 0, 0, {2 * kBlockHalf, 3, 2 * kBlockHalf});
  return NavMesh(geometry, NavMeshBuildSettings{});
}

// The tolerance passed in applies to x and z only; height is held to kHeightTolerance whatever the
// caller allows sideways.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, kHeightTolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(NavMeshPath, GoesAroundABlockStartingAtTheStart) {
  const NavMesh mesh = GroundWithBlock();
  // The small z offsets keep the ends away from round cell positions, while the straight line
  // between them still runs through the block.
  const glm::vec3 from(-5, 0, 0.3f);
  const glm::vec3 to(5, 0, -0.2f);
  const auto path = mesh.CalculatePath(from, to);

  ASSERT_EQ(path.Status(), NavMeshPathStatus::Complete);
  const auto corners = path.Corners();
  ASSERT_GE(corners.size(), 3u);
  ExpectNear(corners.front(), from, 1e-3f);
  ExpectNear(corners.back(), to, 1e-3f);
  // The straight line is about 10.01 long, and a way round block corners at 1.9 about 11.1, so the
  // margin of 0.25 separates a detour from a line through the block.
  EXPECT_GT(path.Length(), glm::distance(from, to) + 0.25f);
  const float radius = NavMeshBuildSettings{}.agentRadius;
  // With a radius of 0.4 this gives -1.6 to 1.6, still slightly larger than the block itself, so a
  // leg that touches the block is caught even after the tolerance is taken off.
  const glm::vec2 lo(-kBlockHalf - radius + kEdgeTolerance), hi(kBlockHalf + radius - kEdgeTolerance);
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    EXPECT_FALSE(navtest::SegmentEntersRect({corners[i].x, corners[i].z}, {corners[i + 1].x, corners[i + 1].z}, lo, hi))
        << "leg " << i << " crosses the block";
  }
}

TEST(NavMeshPath, StartOnTargetStillHasTwoCorners) {
  const NavMesh mesh = GroundWithBlock();
  const auto path = mesh.CalculatePath({4, 0, 4}, {4, 0, 4});
  EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
  // Both corners are the same point, so code that reads the front and back corners or walks the
  // legs needs no special case for having arrived already.
  ASSERT_EQ(path.Corners().size(), 2u);
  EXPECT_FLOAT_EQ(path.Length(), 0.0f);
}

TEST(NavMeshPath, RepeatsExactly) {
  const NavMesh mesh = GroundWithBlock();
  engine::NavMeshPath first, again;
  mesh.CalculatePath({-6, 0, 1}, {7, 0, -2}, first);
  // An unrelated query in between, written into the same path object: neither what it leaves in
  // the mesh's query state nor the old corners may affect the next answer, which is compared
  // without any tolerance.
  mesh.CalculatePath({3, 0, 8}, {-8, 0, -8}, again);
  mesh.CalculatePath({-6, 0, 1}, {7, 0, -2}, again);
  ASSERT_EQ(first.Corners().size(), again.Corners().size());
  for (std::size_t i = 0; i < first.Corners().size(); ++i) EXPECT_EQ(first.Corners()[i], again.Corners()[i]);
}

// A square pen of walls, 6 x 6 inside, around (9, 0) on 30 x 30 ground.
NavMesh GroundWithPen() {
  // The long walls span x from 5.5 to 12.5 and the side walls fill z from -3 to 3 between them, so
  // the pen has no gap for an agent to slip through.
  NavMeshGeometry geometry;
  AddGround(geometry, 30, 30);
  AddBlock(geometry, 9, 3.25f, {7, 2, 0.5f});
  AddBlock(geometry, 9, -3.25f, {7, 2, 0.5f});
  AddBlock(geometry, 5.75f, 0, {0.5f, 2, 6});
  AddBlock(geometry, 12.25f, 0, {0.5f, 2, 6});
  return NavMesh(geometry, NavMeshBuildSettings{});
}

TEST(NavMeshPath, UnreachableTargetGivesPartialPathToNearestReachablePoint) {
  const NavMesh mesh = GroundWithPen();
  // The middle of the pen. There is mesh here, but it isn't connected to the ground outside.
  const glm::vec3 target(9, 0, 0);
  const auto path = mesh.CalculatePath({-10, 0, 0}, target);

  ASSERT_EQ(path.Status(), NavMeshPathStatus::Partial);
  const glm::vec3 end = path.Corners().back();
  // Just outside the pen: wall 3.25 + 0.25 from the middle, plus the agent radius.
  EXPECT_LT(glm::distance(end, target), 3.5f + NavMeshBuildSettings{}.agentRadius + 0.6f);
  // The limits are the outer faces of the walls, so a corner within a wall counts as inside too.
  for (glm::vec3 corner : path.Corners()) {
    EXPECT_FALSE(corner.x > 5.5f && corner.x < 12.5f && std::abs(corner.z) < 3.5f) << "corner inside the pen";
  }
}

TEST(NavMeshPath, InsideThePenIsComplete) {
  const NavMesh mesh = GroundWithPen();
  // Shows that the pen holds a mesh of its own, so the partial path in the test above comes from
  // the walls cutting it off and not from missing ground.
  EXPECT_EQ(mesh.CalculatePath({7.5f, 0, 1}, {10.5f, 0, -1}).Status(), NavMeshPathStatus::Complete);
}

// Where the agent radius puts the mesh edges of GroundWithBlock.
constexpr float kOuterEdge = 10 - 0.4f;
// Comes to 1.9, and the outer edge to 9.6. Both write the radius out as 0.4, so they have to
// follow if the default agentRadius changes.
constexpr float kBlockSide = kBlockHalf + 0.4f;

struct SampleCase {
  const char* name;
  glm::vec3 point;
  glm::vec3 nearest;
};

class NavMeshSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(NavMeshSample, FindsNearestMeshPointWithoutDistanceLimit) {
  const NavMesh mesh = GroundWithBlock();
  // Without a box argument the search has no limit, so even a point 50 above the ground must find
  // something.
  const auto found = mesh.SamplePosition(GetParam().point);
  ASSERT_TRUE(found.has_value());
  ExpectNear(*found, GetParam().nearest, kEdgeTolerance);
  // The answer is on the mesh: sampling it again finds it again.
  const auto again = mesh.SamplePosition(*found, glm::vec3(0.01f));
  ASSERT_TRUE(again.has_value());
  EXPECT_LT(glm::distance(*again, *found), 1e-3f);
}

// For a point outside the ground the nearest place is each coordinate cut off at 9.6: (60, 0, 2)
// gives (9.6, 0, 2). Inside the block the nearest side wins: from (0.5, 0.1) the side x = 1.9 is
// 1.4 away and z = 1.9 is 1.8 away. The point on top of the block must also come down to the
// ground, because an obstacle's top carries no mesh.
INSTANTIATE_TEST_SUITE_P(
    Points, NavMeshSample,
    ::testing::Values(SampleCase{"OnTheMesh", {-5, 0, 3}, {-5, 0, 3}},
                      SampleCase{"FarOutsideSideways", {60, 0, 2}, {kOuterEdge, 0, 2}},
                      SampleCase{"FarOutsideDiagonally", {-50, 3, 70}, {-kOuterEdge, 0, kOuterEdge}},
                      SampleCase{"HighAbove", {3, 50, -2}, {3, 0, -2}},
                      SampleCase{"FarBelow", {-4, -40, 6}, {-4, 0, 6}},
                      SampleCase{"InsideTheBlock", {0.5f, 0.5f, 0.1f}, {kBlockSide, 0, 0.1f}},
                      SampleCase{"AboveTheBlock", {-0.1f, 3, -0.6f}, {-0.1f, 0, -kBlockSide}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NavMeshSample, WithinABoxMissesFarPoints) {
  const NavMesh mesh = GroundWithBlock();
  EXPECT_FALSE(mesh.SamplePosition({30, 0, 0}, glm::vec3(1)).has_value());
  // The point lies off the mesh, whose edge is at about 9.6, but the box reaches that edge.
  EXPECT_TRUE(mesh.SamplePosition({10, 0, 0}, glm::vec3(1)).has_value());
}

TEST(NavMeshSample, NotFinitePointHasNoNearest) {
  const NavMesh mesh = GroundWithBlock();
  EXPECT_FALSE(mesh.SamplePosition({std::nanf(""), 0, 0}).has_value());
  EXPECT_FALSE(mesh.SamplePosition({0, INFINITY, 0}).has_value());
  EXPECT_FALSE(mesh.SamplePosition({-INFINITY, 0, 0}).has_value());
  // One bad coordinate at either end is enough to make the whole path Invalid, even though the
  // other end is on the mesh.
  EXPECT_EQ(mesh.CalculatePath({std::nanf(""), 0, 0}, {1, 0, 1}).Status(), NavMeshPathStatus::Invalid);
  EXPECT_EQ(mesh.CalculatePath({1, 0, 1}, {0, 0, -INFINITY}).Status(), NavMeshPathStatus::Invalid);
  EXPECT_EQ(mesh.CalculatePath({1, 0, 1}, {std::nanf(""), 0, 0}).Status(), NavMeshPathStatus::Invalid);
}

// Points far off the mesh, up to the largest floats: the answer is the mesh
// point nearest to them, found as fast as for a point next to the mesh.
struct FarCase {
  const char* name;
  glm::vec3 point;
  glm::vec3 nearest;
  // Where the point is as near to a whole edge or face (up to precision), the
  // axes along it are not checked.
  glm::bvec3 checked;
};

constexpr glm::bvec3 kAll{true, true, true};

// GoogleTest finds this by argument lookup and prints the case by name; without it the failure
// output would show the raw bytes of the struct.
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class NavMeshFarPoint : public ::testing::TestWithParam<FarCase> {};

// The far point is used in three roles: sampled, as a path's target and as its start. Each has to
// settle on the same mesh point, and the paths count as Complete because that point can be
// reached.
TEST_P(NavMeshFarPoint, SamplesAndPlansTowardsTheNearestMeshPoint) {
  const NavMesh mesh = GroundWithBlock();
  const FarCase& c = GetParam();
  auto expectNearest = [&](glm::vec3 found) {
    const float tolerance[3] = {kEdgeTolerance, kHeightTolerance, kEdgeTolerance};
    for (int axis = 0; axis < 3; ++axis) {
      // Axes on which many mesh points are equally near are skipped, as any of those points is a
      // right answer.
      if (c.checked[axis]) {
        EXPECT_NEAR(found[axis], c.nearest[axis], tolerance[axis]) << "axis " << axis;
      }
    }
  };
  const auto sampled = mesh.SamplePosition(c.point);
  ASSERT_TRUE(sampled.has_value());
  expectNearest(*sampled);

  const auto toward = mesh.CalculatePath({-5, 0, 3}, c.point);
  ASSERT_EQ(toward.Status(), NavMeshPathStatus::Complete);
  expectNearest(toward.Corners().back());
  const auto back = mesh.CalculatePath(c.point, {-5, 0, 3});
  ASSERT_EQ(back.Status(), NavMeshPathStatus::Complete);
  expectNearest(back.Corners().front());
}

// Squaring FLT_MAX overflows to infinity, so plain squared distances could no longer tell mesh
// points apart. With x at FLT_MAX the whole edge x = 9.6 is equally near within float precision,
// so z is left unchecked; straight above, the whole ground is, and only the height counts.
INSTANTIATE_TEST_SUITE_P(
    Points, NavMeshFarPoint,
    ::testing::Values(FarCase{"MillionAway", {1e6f, 0, 0}, {kOuterEdge, 0, 0}, kAll},
                      FarCase{"MillionAwayDiagonally", {-1e6f, 5, 1e6f}, {-kOuterEdge, 0, kOuterEdge}, kAll},
                      FarCase{"TenMillionAwayAslant", {2e7f, 0, -1e7f}, {kOuterEdge, 0, -kOuterEdge}, kAll},
                      FarCase{"LargestFloat", {FLT_MAX, 0, 0}, {kOuterEdge, 0, 0}, {true, true, false}},
                      FarCase{"LargestFloatsEverywhere", {-FLT_MAX, -FLT_MAX, FLT_MAX}, {-kOuterEdge, 0, kOuterEdge},
                              kAll},
                      FarCase{"LargestFloatStraightAbove", {3, FLT_MAX, -2}, {0, 0, 0}, {false, true, false}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NavMeshSample, BoxesOfAnySizeAnswer) {
  const NavMesh mesh = GroundWithBlock();
  EXPECT_TRUE(mesh.SamplePosition({0, 0, 6}, glm::vec3(1e6f)).has_value());
  // The box's far sides overflow or lie at the limit of float, and the search must still reach the
  // mesh a million away.
  EXPECT_TRUE(mesh.SamplePosition({1e6f, 0, 0}, glm::vec3(FLT_MAX)).has_value());
  EXPECT_TRUE(mesh.SamplePosition({4, 0, 4}, glm::vec3(INFINITY)).has_value());
  EXPECT_FALSE(mesh.SamplePosition({1e6f, 0, 0}, glm::vec3(1e5f)).has_value());
  // The point itself is on the mesh, so this miss and the next are due to the box: a size that is
  // NaN or negative matches nothing.
  EXPECT_FALSE(mesh.SamplePosition({4, 0, 4}, glm::vec3(std::nanf(""))).has_value());
  EXPECT_FALSE(mesh.SamplePosition({4, 0, 4}, glm::vec3(-1)).has_value());
}

struct ObstacleCase {
  const char* name;
  float bottom;  // of the obstacle, the ground being at 0
  glm::vec3 size;
  float yawDegrees;
  bool blocks;
};

class NavMeshObstacleShape : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(NavMeshObstacleShape, BlocksTheWayUnlessAgentsFitUnder) {
  const auto& c = GetParam();
  NavMeshGeometry geometry;
  AddGround(geometry, 20, 20);
  // A box is placed by its centre, so half its height is added to the bottom: the beam with bottom
  // 2.5 and height 1 is centred at 3.
  geometry.AddBox(navtest::Place({0, c.bottom + c.size.y * 0.5f, 0}, c.yawDegrees), {}, c.size,
                  NavMeshShapeRole::Obstacle);
  const NavMesh mesh(geometry, NavMeshBuildSettings{});
  const auto path = mesh.CalculatePath({-5, 0, 0}, {5, 0, 0});
  ASSERT_EQ(path.Status(), NavMeshPathStatus::Complete);
  if (c.blocks) {
    // Straight across is 10. Round the end of the 6 long wall, at about z = 3.4, it is over 12, so
    // 11 lies clearly between.
    EXPECT_GT(path.Length(), 11.0f);
  } else {
    EXPECT_EQ(path.Corners().size(), 2u);
  }
}

// The role decides before the height does: a curb of 0.2 blocks as an obstacle, although agents
// climb a walkable step of 0.3 in the raised ground tests below. Even a box of no height blocks.
// The low beam leaves a gap of 1, too little for an agent, and the high one leaves 2.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NavMeshObstacleShape,
    ::testing::Values(ObstacleCase{"Wall", 0, {1, 2, 6}, 0, true},
                      ObstacleCase{"TurnedWall", 0, {1, 2, 6}, 30, true},
                      ObstacleCase{"CurbBelowTheClimb", 0, {1, 0.2f, 6}, 0, true},
                      ObstacleCase{"FlatOnTheGround", 0, {1, 0, 6}, 0, true},
                      ObstacleCase{"SunkHalfIntoTheGround", -1, {1, 2, 6}, 0, true},
                      ObstacleCase{"BeamAtChestHeight", 1, {1, 1, 6}, 0, true},
                      ObstacleCase{"BeamOverhead", 2.5f, {1, 1, 6}, 0, false}),
    [](const auto& p) { return std::string(p.param.name); });

struct RaisedGroundCase {
  const char* name;
  float top;      // of the platform beyond x = 4, next to the ground
  bool withRamp;  // up from x = 0 to 4, over the ground
  NavMeshPathStatus expected;
};

class NavMeshRaisedGround : public ::testing::TestWithParam<RaisedGroundCase> {};

TEST_P(NavMeshRaisedGround, IsReachedUpRampsAndStepsAgentsCanClimb) {
  const auto& c = GetParam();
  NavMeshGeometry geometry;
  // The ground spans x from -10 to 4 with its top at 0, and the platform from 4 to 10, so they
  // meet at x = 4 with a step as high as the platform.
  geometry.AddBox(navtest::Place({-3, -0.5f, 0}), {}, {14, 1, 8}, NavMeshShapeRole::Walkable);
  geometry.AddBox(navtest::Place({7, c.top * 0.5f, 0}), {}, {6, c.top, 8}, NavMeshShapeRole::Walkable);
  if (c.withRamp) {
    const std::array<glm::vec3, 4> ramp = {glm::vec3(0, 0, -4), glm::vec3(0, 0, 4), glm::vec3(4, c.top, 4),
                                           glm::vec3(4, c.top, -4)};
    // Both triangles are wound so that their normals point up; the other way round the ramp would
    // face down and not be walkable.
    const std::array<std::uint32_t, 6> quad = {0, 1, 2, 0, 2, 3};
    geometry.AddTriangles(ramp, quad, NavMeshShapeRole::Walkable);
  }
  const NavMesh mesh(geometry, NavMeshBuildSettings{});
  const auto path = mesh.CalculatePath({-5, 0, 0}, {7, c.top, 0});
  EXPECT_EQ(path.Status(), c.expected);
  if (c.expected == NavMeshPathStatus::Complete) {
    // Checked for complete paths only, since a partial one ends somewhere below the platform.
    EXPECT_NEAR(path.Corners().back().y, c.top, 0.15f);
  }
}

// Over a run of 4, a rise of 1 is a slope of about 14 degrees and a rise of 6 about 56. Without a
// ramp the step has to be climbed in one go, which works at 0.3 and not at 0.8.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NavMeshRaisedGround,
    ::testing::Values(RaisedGroundCase{"GentleRamp", 1, true, NavMeshPathStatus::Complete},
                      RaisedGroundCase{"TooSteepRamp", 6, true, NavMeshPathStatus::Partial},
                      RaisedGroundCase{"LowStep", 0.3f, false, NavMeshPathStatus::Complete},
                      RaisedGroundCase{"HighStep", 0.8f, false, NavMeshPathStatus::Partial}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
