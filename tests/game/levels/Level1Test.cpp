/*
 * Loads the real Level1 content through the shared ShippedLevel fixture and checks it in two ways:
 * by measuring and by looking. The first test projects named markers onto the level's route and
 * compares their distance from it and their order along it. The second renders one frame offscreen
 * with the game scene's camera and sun, then samples the colours of known ground points. Both
 * tests call Load before they ask anything of the level.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/content/FileSceneSource.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/cart/MoveToPath.h"
#include "game/economy/CollectableCurrency.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/PrefabLevelData.h"
#include "game/levels/SimpleLevelGenerator.h"
#include "game/levels/ShippedLevel.h"

namespace {

using engine::GameObject;
using gametest::kHalfCorridor;
using gametest::kHalfRoad;
using gametest::Project;

constexpr const char* kLevel = "Levels/Level1";

// The shipped first real level (what every level holds is in ShippedLevelsTest).
struct Level1 : testing::Test, gametest::ShippedLevel {
  // The qualified call is needed: this overload hides the base one, so a plain Load(kLevel) would
  // not compile.
  GameObject& Load() { return ShippedLevel::Load(kLevel); }
};

TEST_F(Level1, TheMarkersStandWhereTheNextPiecesGo) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_FALSE(route.empty());
  // Across means on the route line itself, Beside off the road but inside the corridor, Along
  // anywhere inside the corridor. AtEnd is judged by straight distance to FinishArea, so such a
  // marker may stand well off the route.
  enum Place { Across, Beside, Along, AtEnd };
  const struct {
    const char* name;
    Place place;
  } markers[] = {
      {"Door_1", Across},          {"MergeGate", Across},       {"Door_2", Across},          {"FreeCharacter_1", Beside},
      {"FreeCharacter_2", Beside}, {"FreeCharacter_3", Beside}, {"FreeCharacter_4", Beside}, {"FreeCharacter_5", Beside},
      {"FreeCharacter_6", Beside}, {"EnemySpot_1", Along},      {"EnemySpot_2", Along},      {"EnemySpot_3", Along},
      {"EnemySpot_4", Along},      {"EnemySpot_5", Along},      {"EnemySpot_6", Along},      {"CartEnd", AtEnd},
      {"WaveSpot_1", AtEnd},       {"WaveSpot_2", AtEnd},       {"WaveSpot_3", AtEnd},       {"SquadStart", Along},
  };
  const glm::vec3 end = route.back();
  const glm::vec3 finish = Marker("FinishArea").transform().Position();
  for (const auto& marker : markers) {
    SCOPED_TRACE(marker.name);
    const glm::vec3 at = Marker(marker.name).transform().Position();
    EXPECT_LT(OffMesh(at), 0.05f) << "stands where the squad can walk";
    const float off = Project(route, at).distance;
    switch (marker.place) {
      case Across: EXPECT_LT(off, 0.01f); break;
      // Falls through so that a Beside marker gets both bounds: more than kHalfRoad and less than
      // kHalfCorridor from the route.
      case Beside: EXPECT_GT(off, kHalfRoad) << "off the road"; [[fallthrough]];
      case Along: EXPECT_LT(off, kHalfCorridor); break;
      case AtEnd: EXPECT_LT(glm::distance(at, finish), 12.0f) << "in the finish arena"; break;
    }
  }
  EXPECT_LT(glm::distance(Marker("CartEnd").transform().Position(), end), 0.01f);
  // The projections order the markers by how far up the route they stand, whatever bends it has.
  // Together the checks below give Door_1, FreeCharacter_3, MergeGate, Door_2.
  const float door1 = Project(route, Marker("Door_1").transform().Position()).along;
  const float gate = Project(route, Marker("MergeGate").transform().Position()).along;
  const float door2 = Project(route, Marker("Door_2").transform().Position()).along;
  EXPECT_LT(door1, gate) << "the squad meets the gate between the doors, after some recruits";
  EXPECT_LT(gate, door2);
  EXPECT_GT(Project(route, Marker("FreeCharacter_3").transform().Position()).along, door1);
  EXPECT_LT(Project(route, Marker("FreeCharacter_3").transform().Position()).along, gate);
}

// The level from the game scene's own camera and sun, drawn offscreen on a portrait phone
// screen; written as levels/Level1.png under the build's test folder for a person to look at.
TEST_F(Level1, FromTheGameCameraTheRoadLeadsAwayOverTheGrass) {
  // Declared outside the try block so that it outlives it; a failure to create the context skips
  // the test instead of failing it.
  std::unique_ptr<engine::OffscreenContext> context;
  try {
    context = std::make_unique<engine::OffscreenContext>(720, 1280);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  auto& renderer = world.Service<engine::Renderer>();
  // Attached before the tick, so that the one frame drawn goes to this context, and detached only
  // after its pixels are read.
  renderer.Attach(*context);
  for (const auto& root : engine::FileSceneSource(engine::ResourceStore::Main()).ReadObjects("Game")) {
    if (root->Name() == "Main Camera" || root->Name() == "Sun") {
      engine::Instantiate(*root, world.ActiveScene(), {.keepName = true});
    }
  }
  Load();
  clock.Advance(1.0 / 60);
  world.Tick();
  const engine::Image image = context->ReadPixels();
  renderer.Detach();
  // Written only when SE_TEST_TMP is set, and ahead of the colour checks, so the picture is there
  // even when they fail.
  if (const char* tmp = std::getenv("SE_TEST_TMP")) {
    const std::filesystem::path folder = std::filesystem::path(tmp) / "levels";
    std::filesystem::create_directories(folder);
    image.WritePng(folder / "Level1.png");
  }

  const engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  auto pixel = [&](glm::vec3 at) {
    // Screen y counts up from the bottom while image rows count down from the top, hence the flip:
    // in an image 1280 high, y 0 reads row 1279.
    const glm::vec3 s = camera->WorldToScreenPoint(at);
    EXPECT_GT(s.z, 0) << "in front of the camera";
    return image.Pixel(static_cast<int>(s.x), image.Height() - 1 - static_cast<int>(s.y));
  };
  // The road between the coins and the first door, and the grass beside it.
  const engine::Color road = pixel({1.5f, 0, 4});
  // Apart from this floor on red, the checks are margins between channels or between the two
  // samples, so they allow a range of shades.
  EXPECT_GT(road.r, 0.6f);
  EXPECT_GT(road.r, road.b + 0.15f) << "sandy";
  const engine::Color grass = pixel({-5.5f, 0, 4});
  EXPECT_GT(grass.g, grass.r + 0.1f);
  EXPECT_GT(grass.g, grass.b + 0.2f);
  EXPECT_GT(road.r + road.g + road.b, grass.r + grass.g + grass.b + 0.3f) << "the road stands out";
}

}  // namespace
