/*
 * Checks the world's navigation service, which gathers surface and obstacle components from
 * scenes, bakes them into one mesh and answers queries from it. Levels are put together in code or
 * instantiated from authored JSON, then built, and the paths show which walls were counted.
 * Changing a component doesn't count until the next build, so tests build again after each change.
 * The last two tests cover life without a mesh: queries give empty results, and a failed build
 * leaves exactly one log line behind.
 */
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshRoot.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavTestLevels.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::GameObject;
using engine::NavigationWorld;
using engine::NavMeshGeometry;
using engine::NavMeshObstacle;
using engine::NavMeshPathStatus;
using engine::NavMeshShapeRole;
using engine::NavMeshSurface;
using engine::NavMeshSurfaceShape;
using navtest::Place;

// Turns about the same axis as navtest::Place, so equal degrees mean the same direction whether a
// shape is placed through a transform or a matrix.
glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// A world with its navigation service and shortcuts for filling scenes. The clock has to come
// before the world and the world before the reference to its service, as each is initialised from
// the one before.
struct Level {
  engine::ManualClock clock;
  engine::World world{clock};
  NavigationWorld& navigation = world.Service<NavigationWorld>();

  GameObject& Object(engine::Scene& scene, glm::vec3 position, float yawDegrees = 0) {
    auto& object = scene.CreateObject("o");
    object.transform().SetPositionAndRotation(position, Yaw(yawDegrees));
    return object;
  }
  // The position is the centre of the box, which is why walls of height 2 are placed at y = 1 to
  // stand on the ground.
  NavMeshObstacle& Obstacle(engine::Scene& scene, glm::vec3 position, glm::vec3 size, float yawDegrees = 0) {
    auto& obstacle = Object(scene, position, yawDegrees).AddComponent<NavMeshObstacle>();
    obstacle.SetSize(size);
    return obstacle;
  }
  // 20 x 20 ground plane at y = 0.
  void Ground() {
    auto& surface = Object(world.ActiveScene(), {}).AddComponent<NavMeshSurface>();
    surface.SetShape(NavMeshSurfaceShape::Plane);
    surface.SetSize({20, 0, 20});
  }
  // Two corners mean a single leg with nothing in the way. Without a mesh a path has no corners
  // and this is false too, so a test makes sure of the build before it reads false as blocked.
  bool Straight(glm::vec3 from, glm::vec3 to) { return navigation.CalculatePath(from, to).Corners().size() == 2; }
};

// Rotations reach the mesh through quaternions in one build and matrices in the
// other; rounding a shape edge that lies on a cell boundary moves it one cell,
// and a path passes two such edges.
constexpr float kCellTolerance = 2 * engine::NavMeshBuildSettings{}.cellSize;

TEST(NavigationWorld, SceneBuildMatchesDirectBuildOfTheSameShapes) {
  Level level;
  auto& scene = level.world.ActiveScene();
  level.Ground();
  auto& platform = level.Object(scene, {6, 0, -6}).AddComponent<NavMeshSurface>();
  // Raises the box by half its height, so that it stands on the ground with its top at 0.5.
  platform.SetCenter({0, 0.25f, 0});
  platform.SetSize({4, 0.5f, 4});
  level.Obstacle(scene, {2, 1, 3}, {1, 2, 4}, 30);
  auto& parent = level.Object(scene, {-4, 0, 0}, 90);
  auto& child = parent.CreateChild("wall");
  // The parent is turned by 90 degrees, which takes the local offset of 2 along z to 2 along x:
  // the wall ends up at (-4 + 2, 1, 0), the position given to the direct build below.
  child.transform().SetLocalPosition({0, 1, 2});
  child.AddComponent<NavMeshObstacle>().SetSize({6, 2, 1});
  ASSERT_TRUE(level.navigation.Build());

  NavMeshGeometry geometry;
  geometry.AddPlane(glm::mat4(1.0f), {}, {20, 20});
  geometry.AddBox(Place({6, 0, -6}), {0, 0.25f, 0}, {4, 0.5f, 4}, NavMeshShapeRole::Walkable);
  geometry.AddBox(Place({2, 1, 3}, 30), {}, {1, 2, 4}, NavMeshShapeRole::Obstacle);
  geometry.AddBox(Place({-2, 1, 0}, 90), {}, {6, 2, 1}, NavMeshShapeRole::Obstacle);
  // Takes the service's own settings, so that only the way the shapes were gathered differs
  // between the two meshes.
  const engine::NavMesh direct(geometry, level.navigation.Settings());

  ASSERT_NE(level.navigation.Mesh(), nullptr);
  // The grid runs to 12 while the ground ends at 10, so the two meshes are also compared for
  // points beyond their edge.
  for (float x = -12; x <= 12; x += 3) {
    for (float z = -12; z <= 12; z += 3) {
      const glm::vec3 point(x, 1, z);
      EXPECT_LT(glm::distance(*level.navigation.SamplePosition(point), *direct.SamplePosition(point)), 1e-3f)
          << x << ", " << z;
      const auto built = level.navigation.CalculatePath({-8, 0, -8}, point);
      const auto expected = direct.CalculatePath({-8, 0, -8}, point);
      EXPECT_EQ(built.Status(), expected.Status()) << x << ", " << z;
      // Only the length gets the wider tolerance; the sampled points above have to agree to a
      // thousandth.
      EXPECT_NEAR(built.Length(), expected.Length(), kCellTolerance) << x << ", " << z;
    }
  }
}

TEST(NavigationWorld, BuildsFromEnabledShapesOfTheChosenScenes) {
  Level level;
  level.Ground();
  // In the persistent scene, which tells the two kinds of build apart: Build takes it in,
  // BuildFromScene with the active scene leaves it out.
  level.Obstacle(level.world.PersistentScene(), {0, 1, -4}, {1, 2, 6});
  auto& disabledWall = level.Obstacle(level.world.ActiveScene(), {0, 1, 4}, {1, 2, 6});
  // Two ways of leaving a shape out: this one switches off the component, the next one the whole
  // object.
  disabledWall.SetEnabled(false);
  auto& inactiveWall = level.Obstacle(level.world.ActiveScene(), {0, 1, 0}, {1, 2, 2});
  inactiveWall.gameObject().SetActive(false);
  // One line through each wall. The southern wall ends at z = -1, far enough from z = 0 for an
  // agent to pass along the middle line.
  const glm::vec3 south(-5, 0, -4), north(-5, 0, 4), middle(-5, 0, 0);

  ASSERT_TRUE(level.navigation.Build());
  EXPECT_FALSE(level.Straight(south, south + glm::vec3(10, 0, 0)));
  EXPECT_TRUE(level.Straight(north, north + glm::vec3(10, 0, 0)));
  EXPECT_TRUE(level.Straight(middle, middle + glm::vec3(10, 0, 0)));

  ASSERT_TRUE(level.navigation.BuildFromScene(level.world.ActiveScene()));
  EXPECT_TRUE(level.Straight(south, south + glm::vec3(10, 0, 0)));

  // Shows that the northern wall was missing only because it was disabled, and not because of its
  // place or size.
  disabledWall.SetEnabled(true);
  ASSERT_TRUE(level.navigation.Build());
  EXPECT_FALSE(level.Straight(north, north + glm::vec3(10, 0, 0)));
}

// Ground with a wall across it, turned a quarter so that it crosses the x axis.
constexpr const char* kAuthoredPiece = R"({"template": {"name": "Piece",
  "components": [{"class": "NavMeshSurface", "fields": {"shape": "Plane", "size": [20, 0, 20]}}],
  "children": [{"name": "Wall", "position": [0, 1, 0], "rotation": [0, 90, 0],
                "components": [{"class": "NavMeshObstacle", "fields": {"center": [0, 0, 0], "size": [6, 2, 1]}}]}]
}})";

TEST(NavigationWorld, BuildsFromAuthoredShapes) {
  contenttest::ContentFixture content;
  content.Write("Piece", kAuthoredPiece);
  Level level;
  // Load hands back a more general type, so the cast relies on the file holding a template, as the
  // authored text does.
  engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("Piece")), level.world.ActiveScene());
  ASSERT_TRUE(level.navigation.Build());
  const auto path = level.navigation.CalculatePath({-5, 0, 0}, {5, 0, 0});
  EXPECT_EQ(path.Status(), NavMeshPathStatus::Complete);
  // Also proves that the authored rotation was applied. Turned, the wall is 6 long across the way
  // and the detour comes to about 12.4; unturned it would lie along the way and cost only about
  // 10.5.
  EXPECT_GT(path.Length(), 11.0f);
}

// A level of 20 x 20 that builds its own mesh as it is copied in, with a wall
// at x = `wallX` and a second wall whose obstacle is switched off.
std::string SelfBuildingLevel(int wallX) {
  // The wall is 12 long on ground of 20, so a way round it remains at both ends. Only its x
  // differs between levels, which lets a path tell whose wall is in the mesh.
  return R"({"template": {"name": "Level",
    "components": [{"class": "NavMeshRoot"}, {"class": "NavMeshSurface", "fields": {"shape": "Plane", "size": [20, 0, 20]}}],
    "children": [{"name": "Wall", "position": [)" + std::to_string(wallX) + R"(, 1, 0],
                  "components": [{"class": "NavMeshObstacle", "fields": {"size": [1, 2, 12]}}]},
                 {"name": "Off", "position": [0, 1, 6],
                  "components": [{"class": "NavMeshObstacle", "enabled": false, "fields": {"size": [20, 2, 1]}}]}]
  }})";
}

TEST(NavigationWorld, ATreeBuildsItsOwnMeshAsItWakesLeavingOutALevelOnItsWayOut) {
  contenttest::ContentFixture content;
  content.Write("West", SelfBuildingLevel(-4));
  content.Write("East", SelfBuildingLevel(4));
  Level level;
  auto& scene = level.world.ActiveScene();
  GameObject& west = engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("West")), scene);
  // No Build call comes before this: the NavMeshRoot in the template starts the build while
  // Instantiate is still running.
  ASSERT_NE(level.navigation.Mesh(), nullptr) << "ready as soon as the copy exists";
  EXPECT_FALSE(level.Straight({-8, 0, 0}, {-1, 0, 0}));
  EXPECT_TRUE(level.Straight({-8, 0, 8}, {8, 0, 8})) << "a switched-off obstacle stands in no way";

  // The next level comes in while the last one waits for the end of the frame to go.
  engine::Destroy(west);
  engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("East")), scene);
  // Free only if the western wall at x = -4 was left out, although its object is still waiting to
  // be destroyed. The next line checks that the eastern wall at x = 4 did get in.
  EXPECT_TRUE(level.Straight({-8, 0, 0}, {-1, 0, 0}));
  EXPECT_FALSE(level.Straight({1, 0, 0}, {8, 0, 0}));
}

TEST(NavigationWorld, WithoutMeshSamplesAreEmptyAndPathsInvalid) {
  Level level;
  // Empties the capture, so that the count of one below covers this build alone.
  engine::log::TakeCaptured();
  EXPECT_FALSE(level.navigation.Build());
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no enabled NavMeshSurface"), std::string::npos) << lines[0];
  EXPECT_FALSE(level.navigation.SamplePosition({0, 0, 0}).has_value());
  NavMeshGeometry geometry;
  navtest::AddGround(geometry, 4, 4);
  // Fills the path from a separate mesh first, to show that a query without a mesh clears an old
  // result instead of leaving its corners behind.
  auto path = engine::NavMesh(geometry, {}).CalculatePath({0, 0, 0}, {1, 0, 1});
  ASSERT_FALSE(path.Corners().empty());
  level.navigation.CalculatePath({0, 0, 0}, {1, 0, 1}, path);
  EXPECT_EQ(path.Status(), NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.Corners().empty());
}

TEST(NavigationWorld, FailedBuildLogsWhyAndDropsTheOldMesh) {
  Level level;
  level.Ground();
  ASSERT_TRUE(level.navigation.Build());
  engine::log::TakeCaptured();

  NavMeshGeometry obstaclesOnly;
  navtest::AddBlock(obstaclesOnly, 0, 0, {1, 1, 1});
  EXPECT_FALSE(level.navigation.Build(obstaclesOnly));
  // A mesh from earlier shapes would give wrong answers, so a failed build leaves none at all.
  EXPECT_EQ(level.navigation.Mesh(), nullptr);
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no walkable shape"), std::string::npos) << lines[0];

  engine::NavMeshBuildSettings bad;
  bad.agentRadius = -1;
  // Storing the settings doesn't build anything; the negative radius is reported by the next
  // build. The scene still holds its ground, so the settings are the only cause of that failure.
  level.navigation.SetSettings(bad);
  EXPECT_FALSE(level.navigation.BuildFromScene(level.world.ActiveScene()));
  const auto badLines = engine::log::TakeCaptured();
  ASSERT_EQ(badLines.size(), 1u);
  EXPECT_NE(badLines[0].find("agentRadius"), std::string::npos) << badLines[0];
  // A build from a scene also says which scene it was.
  EXPECT_NE(badLines[0].find("scene '"), std::string::npos) << badLines[0];
}

}  // namespace
