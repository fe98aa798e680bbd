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

namespace {

using engine::GameObject;

constexpr const char* kLevel = "Levels/Level1";
// Half the road's width: what stands across the route stands within it.
constexpr float kHalfRoad = 3;
// Half the walkable corridor's width around the route.
constexpr float kHalfCorridor = 7;

glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

// A point's nearest place on a polyline: the distance to it and how far along the line it is.
struct OnLine {
  float distance;
  float along;
};

OnLine Project(const std::vector<glm::vec3>& line, glm::vec3 point) {
  OnLine best{1e9f, 0};
  float start = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const glm::vec2 a = Flat(line[i]), b = Flat(line[i + 1]), p = Flat(point);
    const float length = glm::distance(a, b);
    const float t = std::clamp(glm::dot(p - a, b - a) / (length * length), 0.0f, 1.0f);
    const float d = glm::distance(p, a + t * (b - a));
    if (d < best.distance) best = {d, start + t * length};
    start += length;
  }
  return best;
}

// The shipped first real level, built by the game's level generator in a world of its own.
struct Level1 : testing::Test {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::NavigationWorld& navigation = world.Service<engine::NavigationWorld>();
  game::SimpleLevelGenerator& generator =
      world.ActiveScene().CreateObject("Levels").AddComponent<game::SimpleLevelGenerator>();

  Level1() { engine::ResourceStore::Main().Reset(SE_ASSETS_DIR); }

  GameObject& Load() {
    generator.Generate(dynamic_cast<game::PrefabLevelData&>(engine::ResourceStore::Main().Load(kLevel)));
    return *generator.Level();
  }
  GameObject& Marker(const std::string& name) {
    GameObject* found = generator.Level()->Find(name);
    if (!found) ADD_FAILURE() << "no marker " << name;
    return found ? *found : *generator.Level();
  }
  // The cart's route in world points.
  std::vector<glm::vec3> Route() {
    auto* route = Marker("CartStart").GetComponent<game::MoveToPath>();
    std::vector<glm::vec3> points;
    if (!route) return points;
    route->NextTargets(points);
    points.erase(points.begin());  // where the route's object stands: its start, before it moves
    return points;
  }
  // How far `point` is from the nearest navigation mesh point, over the ground.
  float OffMesh(glm::vec3 point) const {
    const auto onMesh = navigation.SamplePosition(point);
    return onMesh ? glm::distance(Flat(*onMesh), Flat(point)) : 1e9f;
  }
};

TEST_F(Level1, IsInTheLevelListAndLoadsThroughTheGeneratorWithItsMeshFogAndSky) {
  const auto& main = game::LevelsConfig::Instance().Main();
  EXPECT_TRUE(std::any_of(main.begin(), main.end(), [](const auto& level) { return level && level->Path() == kLevel; }));

  Load();
  EXPECT_NE(navigation.Mesh(), nullptr) << "ready as the level is handed over, before LevelLoaded";
  const auto& look = world.Service<engine::RenderSettings>();
  EXPECT_TRUE(look.FogEnabled());
  ASSERT_NE(look.SkyMaterial(), nullptr);
  EXPECT_EQ(look.SkyMaterial()->GetColor(), look.FogColor()) << "far things fade into the sky";
}

TEST_F(Level1, TheRouteTurnsAndEveryStretchOfItLiesOnTheMeshWithNothingAcross) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_GE(route.size(), 4u) << "a start, two turns and an end at least";
  int turns = 0;
  for (std::size_t i = 1; i + 1 < route.size(); ++i) {
    const glm::vec3 in = glm::normalize(route[i] - route[i - 1]), out = glm::normalize(route[i + 1] - route[i]);
    if (glm::dot(in, out) < 0.5f) ++turns;
  }
  EXPECT_GE(turns, 2);
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    const float length = glm::distance(route[i], route[i + 1]);
    for (float s = 0; s <= length; s += 0.5f) {
      const glm::vec3 p = route[i] + (route[i + 1] - route[i]) * (s / length);
      ASSERT_LT(OffMesh(p), 0.01f) << "stretch " << i << " at " << s;
    }
    EXPECT_EQ(navigation.CalculatePath(route[i], route[i + 1]).Corners().size(), 2u)
        << "a squad walks stretch " << i << " in a straight line";
  }
}

TEST_F(Level1, TheMeshLeadsTheSquadFromTheStartAroundTheBendsToTheFinish) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_FALSE(route.empty());
  const glm::vec3 from = Marker("SquadStart").transform().Position();
  const glm::vec3 to = Marker("CartEnd").transform().Position();
  const engine::NavMeshPath path = navigation.CalculatePath(from, to);
  ASSERT_EQ(path.Status(), engine::NavMeshPathStatus::Complete);
  EXPECT_LT(glm::distance(path.Corners().back(), to), 0.05f);
  float routeLength = 0;
  for (std::size_t i = 0; i + 1 < route.size(); ++i) routeLength += glm::distance(route[i], route[i + 1]);
  // Corners may be cut inside the corridor, but no short cut leads through the bends.
  EXPECT_GT(path.Length(), 0.7f * routeLength);
  const auto corners = path.Corners();
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const float length = glm::distance(corners[i], corners[i + 1]);
    for (float s = 0; s <= length; s += 0.5f) {
      const glm::vec3 p = corners[i] + (corners[i + 1] - corners[i]) * (s / length);
      ASSERT_LT(Project(route, p).distance, kHalfCorridor) << "leg " << i << " at " << s;
    }
  }
}

TEST_F(Level1, TheMarkersStandWhereTheNextPiecesGo) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_FALSE(route.empty());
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
      case Beside: EXPECT_GT(off, kHalfRoad) << "off the road"; [[fallthrough]];
      case Along: EXPECT_LT(off, kHalfCorridor); break;
      case AtEnd: EXPECT_LT(glm::distance(at, finish), 12.0f) << "in the finish arena"; break;
    }
  }
  EXPECT_LT(glm::distance(Marker("CartEnd").transform().Position(), end), 0.01f);
  const float door1 = Project(route, Marker("Door_1").transform().Position()).along;
  const float gate = Project(route, Marker("MergeGate").transform().Position()).along;
  const float door2 = Project(route, Marker("Door_2").transform().Position()).along;
  EXPECT_LT(door1, gate) << "the squad meets the gate between the doors, after some recruits";
  EXPECT_LT(gate, door2);
  EXPECT_GT(Project(route, Marker("FreeCharacter_3").transform().Position()).along, door1);
  EXPECT_LT(Project(route, Marker("FreeCharacter_3").transform().Position()).along, gate);
}

TEST_F(Level1, CoinsComeAlongTheWayOnceTheLevelStartsAndGoWithIt) {
  GameObject& level = Load();
  EXPECT_TRUE(level.GetComponentsInChildren<game::CollectableCurrency>().empty()) << "spawned at the start";
  clock.Advance(1.0 / 60);
  world.Tick();
  const auto coins = level.GetComponentsInChildren<game::CollectableCurrency>();
  EXPECT_GE(coins.size(), 15u);
  const std::vector<glm::vec3> route = Route();
  for (const auto* coin : coins) {
    const glm::vec3 at = coin->transform().Position();
    EXPECT_LT(OffMesh(at), 0.05f) << coin->gameObject().Parent()->Name();
    EXPECT_LT(Project(route, at).distance, kHalfCorridor) << coin->gameObject().Parent()->Name();
  }
}

// The level from the game scene's own camera and sun, drawn offscreen on a portrait phone
// screen; written as levels/Level1.png under the build's test folder for a person to look at.
TEST_F(Level1, FromTheGameCameraTheRoadLeadsAwayOverTheGrass) {
  std::unique_ptr<engine::OffscreenContext> context;
  try {
    context = std::make_unique<engine::OffscreenContext>(720, 1280);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  auto& renderer = world.Service<engine::Renderer>();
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
  if (const char* tmp = std::getenv("SE_TEST_TMP")) {
    const std::filesystem::path folder = std::filesystem::path(tmp) / "levels";
    std::filesystem::create_directories(folder);
    image.WritePng(folder / "Level1.png");
  }

  const engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  auto pixel = [&](glm::vec3 at) {
    const glm::vec3 s = camera->WorldToScreenPoint(at);
    EXPECT_GT(s.z, 0) << "in front of the camera";
    return image.Pixel(static_cast<int>(s.x), image.Height() - 1 - static_cast<int>(s.y));
  };
  // The road between the coins and the first door, and the grass beside it.
  const engine::Color road = pixel({1.5f, 0, 4});
  EXPECT_GT(road.r, 0.6f);
  EXPECT_GT(road.r, road.b + 0.15f) << "sandy";
  const engine::Color grass = pixel({-5.5f, 0, 4});
  EXPECT_GT(grass.g, grass.r + 0.1f);
  EXPECT_GT(grass.g, grass.b + 0.2f);
  EXPECT_GT(road.r + road.g + road.b, grass.r + grass.g + grass.b + 0.3f) << "the road stands out";
}

}  // namespace
