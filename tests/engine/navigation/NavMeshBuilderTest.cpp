/*
 * Feeds shapes to BakeNavMesh and checks which of them become a mesh and which are refused with an
 * error that names the cause. Geometry is collected in a NavMeshGeometry, baked with settings into
 * data, and the data is then opened as a NavMesh. Each of these three stages has its own refusals,
 * tested separately below.
 */
#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavTestLevels.h"

namespace {

using engine::BakeNavMesh;
using engine::NavMeshBuildError;
using engine::NavMeshBuildSettings;
using engine::NavMeshGeometry;

// The plane lies level and faces up before toWorld is applied, so the matrix alone decides whether
// the case is walkable.
struct PlacementCase {
  const char* name;
  glm::mat4 toWorld;
  bool walkable;
};

class NavMeshPlanePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(NavMeshPlanePlacement, IsWalkableWhileItFacesUp) {
  NavMeshGeometry geometry;
  geometry.AddPlane(GetParam().toWorld, {}, {10, 10});
  if (GetParam().walkable) {
    EXPECT_GT(engine::NavMesh(BakeNavMesh(geometry, {})).PolygonCount(), 0);
  } else {
    // The plane is the only shape, so when it is too steep or faces down nothing walkable remains
    // and the bake throws instead of giving an empty mesh.
    EXPECT_THROW(BakeNavMesh(geometry, {}), NavMeshBuildError);
  }
}

// Mirroring turns the winding of the triangles round but must not turn the plane over. The two
// tilts lie on either side of the slope limit.
INSTANTIATE_TEST_SUITE_P(
    Placements, NavMeshPlanePlacement,
    ::testing::Values(
        PlacementCase{"Level", glm::mat4(1.0f), true},
        PlacementCase{"Mirrored", glm::scale(glm::mat4(1.0f), {-1, 1, 1}), true},
        PlacementCase{"Tilted30", glm::rotate(glm::mat4(1.0f), glm::radians(30.0f), {1, 0, 0}), true},
        PlacementCase{"Tilted60", glm::rotate(glm::mat4(1.0f), glm::radians(60.0f), {1, 0, 0}), false},
        PlacementCase{"UpsideDown", glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), {1, 0, 0}), false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NavMeshBuilder, RefusesWhatCannotMakeAMesh) {
  auto messageOf = [](const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) -> std::string {
    try {
      BakeNavMesh(geometry, settings);
    } catch (const NavMeshBuildError& error) {
      return error.what();
    }
    // Contains none of the phrases searched for below, so a bake that unexpectedly succeeds fails
    // the check.
    return "built";
  };
  NavMeshGeometry ground;
  navtest::AddGround(ground, 10, 10);
  NavMeshBuildSettings flat;
  flat.cellHeight = 0;
  EXPECT_NE(messageOf(ground, flat).find("cellHeight"), std::string::npos);
  NavMeshBuildSettings fine;
  // Cells of 0.001 on 10 x 10 ground would make a grid of 10000 x 10000.
  fine.cellSize = 0.001f;
  EXPECT_NE(messageOf(ground, fine).find("raise cellSize"), std::string::npos);
  NavMeshBuildSettings wide;
  // The middle of the ground is only 5 from its edges, so keeping 6 away from them leaves nothing.
  wide.agentRadius = 6;
  EXPECT_NE(messageOf(ground, wide).find("nothing walkable is left"), std::string::npos);
  EXPECT_NE(messageOf(NavMeshGeometry{}, {}).find("no walkable shape"), std::string::npos);
}

TEST(NavMesh, RefusesDataThatIsNotATile) {
  EXPECT_THROW(engine::NavMesh(engine::NavMeshData{}), NavMeshBuildError);
  engine::NavMeshData garbage;
  // Not empty, unlike the data above, so it has to be refused for its contents.
  garbage.tile.assign(512, 0x5a);
  EXPECT_THROW(engine::NavMesh(std::move(garbage)), NavMeshBuildError);
}

TEST(NavMeshGeometry, RefusesBrokenTriangleLists) {
  NavMeshGeometry geometry;
  const std::array<glm::vec3, 3> corners = {glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)};
  // Starts with a valid triangle, yet the list is refused as a whole: the geometry must still be
  // empty at the end.
  const std::array<std::uint32_t, 4> partial = {0, 1, 2, 0};
  const std::array<std::uint32_t, 3> outside = {0, 1, 3};
  EXPECT_THROW(geometry.AddTriangles(corners, partial, engine::NavMeshShapeRole::Walkable), std::invalid_argument);
  EXPECT_THROW(geometry.AddTriangles(corners, outside, engine::NavMeshShapeRole::Walkable), std::invalid_argument);
  EXPECT_TRUE(geometry.Empty());
}

}  // namespace
