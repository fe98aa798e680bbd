/*
 * Checks the shipped levels as content: each is generated from the real assets and its route,
 * mesh, markers, coins and look are measured against the rules of the game's design. The
 * parameterized tests run once per listed level, each in a world of its own, and most compare
 * places with the cart's route. A last test reads the level config, reduces each level to a few
 * counts and compares them in playing order, so the levels must grow harder along the list.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/content/FileSceneSource.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/content/Template.h"
#include "game/combat/enemies/EnemySpot.h"
#include "game/combat/finish/EnemyWave.h"
#include "game/combat/finish/FinishStarter.h"
#include "game/economy/CollectableCurrency.h"
#include "game/levels/LevelsConfig.h"
#include "game/levels/ShippedLevel.h"

namespace {

using engine::GameObject;
using gametest::kHalfCorridor;
using gametest::kHalfRoad;
using gametest::Project;

// What every shipped level holds, in the order the player meets them.
struct Expected {
  const char* path;
  bool tutorial;
};
// The order matters: the tutorial and main entries are compared with the level config's two lists
// one by one.
const Expected kLevels[] = {
    {"Levels/Tutorial1", true}, {"Levels/Tutorial2", true}, {"Levels/Level1", false}, {"Levels/Level2", false},
    {"Levels/Level3", false},   {"Levels/Level4", false},   {"Levels/Level5", false}, {"Levels/Level6", false},
    {"Levels/Level7", false},   {"Levels/Level8", false},
};

// GoogleTest finds this by argument lookup and prints the path in its messages, not the bytes of
// the struct.
void PrintTo(const Expected& level, std::ostream* out) { *out << level.path; }

// The Load without arguments hides the inherited one, so the inherited one is called by its
// qualified name.
struct ShippedLevels : testing::TestWithParam<Expected>, gametest::ShippedLevel {
  GameObject& Load() { return ShippedLevel::Load(GetParam().path); }
};

TEST_P(ShippedLevels, LoadsThroughTheGeneratorWithItsMeshFogAndSky) {
  Load();
  EXPECT_NE(navigation.Mesh(), nullptr) << "ready as the level is handed over, before LevelLoaded";
  const auto& look = world.Service<engine::RenderSettings>();
  EXPECT_TRUE(look.FogEnabled());
  ASSERT_NE(look.SkyMaterial(), nullptr);
  EXPECT_EQ(look.SkyMaterial()->GetColor(), look.FogColor()) << "far things fade into the sky";
}

TEST_P(ShippedLevels, EveryStretchOfTheRouteLiesOnTheMeshWithNothingAcross) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_GE(route.size(), 2u);
  for (std::size_t i = 0; i + 1 < route.size(); ++i) {
    const float length = glm::distance(route[i], route[i + 1]);
    // Samples every half metre from the stretch's start. A stretch of 1.2 is tested at 0, 0.5 and
    // 1.0; its far end is the next stretch's first sample, so the bends are covered too.
    for (float s = 0; s <= length; s += 0.5f) {
      const glm::vec3 p = route[i] + (route[i + 1] - route[i]) * (s / length);
      ASSERT_LT(OffMesh(p), 0.01f) << "stretch " << i << " at " << s;
    }
    // A path with only two corners is its start and its end, so nothing made it turn on the way.
    EXPECT_EQ(navigation.CalculatePath(route[i], route[i + 1]).Corners().size(), 2u)
        << "a squad walks stretch " << i << " in a straight line";
  }
}

TEST_P(ShippedLevels, TheMeshLeadsTheSquadFromTheStartAlongTheRouteToTheFinish) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_FALSE(route.empty());
  const glm::vec3 from = Marker("SquadStart").transform().Position();
  const glm::vec3 to = Marker("CartEnd").transform().Position();
  const engine::NavMeshPath path = navigation.CalculatePath(from, to);
  ASSERT_EQ(path.Status(), engine::NavMeshPathStatus::Complete);
  EXPECT_LT(glm::distance(path.Corners().back(), to), 0.05f);
  // Corners may be cut inside the corridor, but the path stays in it and goes round every
  // bend in the route's order: no short cut leads through a hedge.
  const auto corners = path.Corners();
  // Index of the next bend the path has to pass. It begins at 1 because point 0 is the route's
  // start, and it stops at the last point, which is the end and no bend. With four route points it
  // must go from 1 to 3.
  std::size_t bend = 1;
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const float length = glm::distance(corners[i], corners[i + 1]);
    for (float s = 0; s <= length; s += 0.5f) {
      const glm::vec3 p = corners[i] + (corners[i + 1] - corners[i]) * (s / length);
      ASSERT_LT(Project(route, p).distance, kHalfCorridor) << "leg " << i << " at " << s;
      // The corner of a square with sides of 7 lies 7 * 1.414 = 9.90 from its opposite corner, and
      // 7 * 1.42 = 9.94 just takes that in. A path that hugs the outside of a bend therefore still
      // counts. Bends are taken strictly in order, so a path that skips one never moves on to
      // those after it.
      if (bend + 1 < route.size() && glm::distance(gametest::Flat(p), gametest::Flat(route[bend])) < kHalfCorridor * 1.42f) {
        ++bend;
      }
    }
  }
  EXPECT_EQ(bend + 1, route.size()) << "the path passes no nearer than the corridor's corner to bend " << bend;
}

TEST_P(ShippedLevels, TheMarkersStandWhereTheirPiecesGo) {
  Load();
  const std::vector<glm::vec3> route = Route();
  ASSERT_FALSE(route.empty());
  const glm::vec3 finish = Marker("FinishArea").transform().Position();
  // Shared by all marker groups: the marker must stand on the mesh, then the given function judges
  // its distance from the route, which differs by the kind of marker.
  const auto check = [&](const GameObject& marker, auto&& where) {
    SCOPED_TRACE(marker.Name());
    const glm::vec3 at = marker.transform().Position();
    EXPECT_LT(OffMesh(at), 0.05f) << "stands where the squad can walk";
    where(at, Project(route, at).distance);
  };
  for (const char* group : {"Doors", "MergeGates"}) {
    for (const GameObject* marker : Group(group)) {
      check(*marker, [](glm::vec3, float off) { EXPECT_LT(off, 0.01f) << "across the route"; });
    }
  }
  for (const GameObject* marker : Group("FreeCharacters")) {
    check(*marker, [](glm::vec3, float off) {
      EXPECT_GT(off, kHalfRoad) << "off the road";
      EXPECT_LT(off, kHalfCorridor);
    });
  }
  for (const GameObject* marker : Group("EnemySpots")) {
    EXPECT_NE(marker->GetComponent<game::EnemySpot>(), nullptr) << marker->Name();
    check(*marker, [](glm::vec3, float off) { EXPECT_LT(off, kHalfCorridor); });
  }
  check(Marker("SquadStart"), [](glm::vec3, float off) { EXPECT_LT(off, kHalfCorridor); });
  // The cart's end and the waves (or, in a level wired by hand, their spots), whose enemies
  // rise from under the arena's floor.
  std::vector<const GameObject*> finishMarkers;
  // The lambda is handed itself as an argument because it has no name to call inside its own body.
  // The written return type is needed too, since a deduced one is not yet known at the recursive
  // call.
  const auto collect = [&](const GameObject& object, auto&& self) -> void {
    for (const auto& child : object.Children()) {
      finishMarkers.push_back(child.get());
      self(*child, self);
    }
  };
  collect(Marker("FinishArea"), collect);
  ASSERT_GE(finishMarkers.size(), 2u) << "the cart's end and at least one wave";
  for (const GameObject* marker : finishMarkers) {
    SCOPED_TRACE(marker->Name());
    glm::vec3 at = marker->transform().Position();
    // Judges the ground above a buried marker: its height is replaced by 0 before the mesh lookup
    // and before the distance to the finish is taken.
    at.y = 0;
    EXPECT_LT(OffMesh(at), 0.05f) << "over ground the squad can walk";
    EXPECT_LT(glm::distance(at, finish), 15.0f) << "in the finish arena, about 28 m across";
  }
  EXPECT_LT(glm::distance(Marker("CartEnd").transform().Position(), route.back()), 0.01f);
}

TEST_P(ShippedLevels, CoinsComeAlongTheWayOnceTheLevelStarts) {
  GameObject& level = Load();
  EXPECT_TRUE(level.GetComponentsInChildren<game::CollectableCurrency>().empty()) << "spawned at the start";
  // One frame is enough for the coins to appear. They are not in the level as generated, which the
  // check before this step makes sure of.
  clock.Advance(1.0 / 60);
  world.Tick();
  const auto coins = level.GetComponentsInChildren<game::CollectableCurrency>();
  const std::vector<glm::vec3> route = Route();
  // A route of 120 m needs at least 12 coins.
  EXPECT_GE(static_cast<float>(coins.size()), gametest::LineLength(route) / 10) << "a coin every 10 m or more";
  for (const auto* coin : coins) {
    const glm::vec3 at = coin->transform().Position();
    EXPECT_LT(OffMesh(at), 0.05f) << coin->gameObject().Parent()->Name();
    EXPECT_LT(Project(route, at).distance, kHalfCorridor) << coin->gameObject().Parent()->Name();
  }
}

// Each level seen from straight above without its fog, the sun of the game scene on it; written
// as levels/Overview<name>.png under the build's test folder for a designer to look at.
TEST_P(ShippedLevels, FromAboveTheRoadRunsBetweenItsHedgesOverTheGrass) {
  std::unique_ptr<engine::OffscreenContext> context;
  try {
    context = std::make_unique<engine::OffscreenContext>(512, 768);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  auto& renderer = world.Service<engine::Renderer>();
  renderer.Attach(*context);
  // Takes only the sun out of the game scene; the scene's other objects would bring their own
  // behaviour into this world.
  for (const auto& root : engine::FileSceneSource(engine::ResourceStore::Main()).ReadObjects("Game")) {
    if (root->Name() == "Sun") engine::Instantiate(*root, world.ActiveScene(), {.keepName = true});
  }
  Load();
  world.Service<engine::RenderSettings>().SetFogEnabled(false);
  const std::vector<glm::vec3> route = Route();
  ASSERT_FALSE(route.empty());
  glm::vec3 low = route.front(), high = route.front();
  for (const glm::vec3& p : route) low = glm::min(low, p), high = glm::max(high, p);
  high.z += 20;  // the finish arena
  const glm::vec3 middle = (low + high) * 0.5f;
  // Half the ground depth the picture must show, plus a margin of 16. The width is scaled by the
  // picture's 768 to 512 shape to compare it with the depth: 40 wide and 100 deep gives max(60,
  // 100) / 2 + 16 = 66. The product is formed first because 768 / 512 alone would be integer
  // division and give 1.
  const float reach = std::max((high.x - low.x) * 768 / 512, high.z - low.z) * 0.5f + 16;
  GameObject& eye = world.ActiveScene().CreateObject("Overview");
  // Half of the 50 degree field of view is 25 degrees, so a reach of 66 puts the camera about 66 /
  // 0.466 = 142 up. Changing the field of view means changing this angle as well.
  eye.transform().SetPosition({middle.x, reach / std::tan(glm::radians(25.0f)), middle.z});
  eye.transform().SetRotation(glm::quat(glm::radians(glm::vec3(90, 0, 0))));
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetFieldOfView(50);
  // Has to exceed the camera's height, or the ground would be clipped away on large levels.
  camera.SetFarClip(1000);
  clock.Advance(1.0 / 60);
  world.Tick();
  const engine::Image image = context->ReadPixels();
  // The renderer belongs to the fixture's world and outlives the local context, so it lets go of
  // the context before the test body ends. The pixels are already copied into the image by then.
  renderer.Detach();
  if (const char* tmp = std::getenv("SE_TEST_TMP")) {
    const std::filesystem::path folder = std::filesystem::path(tmp) / "levels";
    std::filesystem::create_directories(folder);
    const std::string path = GetParam().path;
    image.WritePng(folder / ("Overview" + path.substr(path.find('/') + 1) + ".png"));
  }
  auto pixel = [&](glm::vec3 at) {
    const glm::vec3 p = camera.WorldToScreenPoint(at);
    // Screen points count upwards from the bottom and image rows downwards from the top: in a
    // picture 768 high, y = 0 is row 767.
    return image.Pixel(static_cast<int>(p.x), image.Height() - 1 - static_cast<int>(p.y));
  };
  // Past the cart on the first stretch, on the road beside the coins and on the grass between
  // the hedge and the scenery kept clear of it.
  const glm::vec3 ahead = glm::normalize(route[1] - route[0]);
  const glm::vec3 onRoad = route[0] + ahead * 7.0f;
  // A sideways direction over the ground, of length 1 while the stretch is level. 1.8 along it is
  // inside the road's half width of 3, and 7 + 1.8 = 8.8 is outside the corridor.
  const glm::vec3 across = glm::cross(ahead, glm::vec3(0, 1, 0));
  const engine::Color road = pixel(onRoad + across * 1.8f);
  const engine::Color grass = pixel(onRoad + across * (kHalfCorridor + 1.8f));
  EXPECT_GT(road.r, road.b + 0.1f) << "sandy";
  EXPECT_GT(grass.g, grass.r) << "green";
  EXPECT_GT(grass.g, grass.b);
  EXPECT_GT(road.r + road.g + road.b, grass.r + grass.g + grass.b + 0.3f) << "the road stands out";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevels, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<Expected>& level) {
                           // Test names may hold only letters, digits and underscores, so the
                           // folder and its slash are cut off: "Levels/Level3" becomes "Level3".
                           const std::string path = level.param.path;
                           return path.substr(path.find('/') + 1);
                         });

// What one level asks of the player, counted from its content.
struct Demands {
  float length = 0;
  int turns = 0, doors = 0, gates = 0, recruits = 0, melee = 0, gunners = 0;
  int Enemies() const { return melee + gunners; }
};

// Builds the level in a temporary world and returns plain numbers, so nothing in the result points
// into that world once it is gone.
Demands Measure(const std::string& path) {
  gametest::ShippedLevel level;
  level.Load(path);
  Demands d;
  const std::vector<glm::vec3> route = level.Route();
  d.length = gametest::LineLength(route);
  for (std::size_t i = 1; i + 1 < route.size(); ++i) {
    // The dot product of two unit directions is the cosine of the bend, so below 0.5 means sharper
    // than 60 degrees. A right angle gives 0 and counts; a 45 degree bend gives 0.71 and does not.
    // The first and last points have no bend.
    if (glm::dot(glm::normalize(route[i] - route[i - 1]), glm::normalize(route[i + 1] - route[i])) < 0.5f) ++d.turns;
  }
  d.doors = static_cast<int>(level.Group("Doors").size());
  d.gates = static_cast<int>(level.Group("MergeGates").size());
  d.recruits = static_cast<int>(level.Group("FreeCharacters").size());
  for (const GameObject* spot : level.Group("EnemySpots")) {
    const auto* enemy = spot->GetComponent<game::EnemySpot>();
    // A spot without an enemy component or prefab yields an empty path and so counts as melee.
    const std::string prefab = enemy && enemy->Prefab() ? enemy->Prefab()->Path() : "";
    (prefab.find("Gunner") != std::string::npos ? d.gunners : d.melee) += 1;
  }
  return d;
}

TEST(ShippedLevelList, TwoTutorialsEaseInAndEightMainLevelsGrowHarder) {
  // Needed for its constructor, which points the resource store at the shipped assets; the config
  // below is read after that.
  gametest::ShippedLevel store;  // the shipped assets
  const auto& config = game::LevelsConfig::Instance();
  std::vector<std::string> tutorial, main, expectedTutorial, expectedMain;
  // A missing level turns into an empty path, so the comparison below reports it rather than a
  // null being dereferenced.
  for (const auto& level : config.Tutorial()) tutorial.push_back(level ? level->Path() : "");
  for (const auto& level : config.Main()) main.push_back(level ? level->Path() : "");
  for (const Expected& level : kLevels) (level.tutorial ? expectedTutorial : expectedMain).push_back(level.path);
  // Stops the test on a mismatch, because the steps below index into these lists.
  ASSERT_EQ(tutorial, expectedTutorial);
  ASSERT_EQ(main, expectedMain);

  const Demands first = Measure(tutorial[0]);
  EXPECT_LE(first.turns, 1) << "straight-ish";
  EXPECT_EQ(first.doors, 1);
  EXPECT_EQ(first.recruits, 2);
  EXPECT_LE(first.Enemies(), 1);
  EXPECT_EQ(first.gunners, 0) << "one weak enemy at most";
  const Demands second = Measure(tutorial[1]);
  EXPECT_GE(second.turns, 1);
  EXPECT_GE(second.gates, 1);
  EXPECT_GE(second.Enemies(), 2);
  EXPECT_LE(second.Enemies(), 5);
  EXPECT_GT(second.length, first.length);

  for (const std::string& path : main) {
    SCOPED_TRACE(path);
    gametest::ShippedLevel level;
    const GameObject& root = level.Load(path);
    const auto* finish = root.GetComponentInChildren<game::FinishStarter>();
    if (path == "Levels/Level1") continue;  // the first main level's finish is wired by hand
    ASSERT_NE(finish, nullptr);
    bool melee = false, gunners = false;
    for (const auto& wave : finish->Waves) {
      ASSERT_NE(wave.Get(), nullptr);
      ASSERT_NE(wave->Prefab.Get(), nullptr);
      (wave->Prefab->Path().find("Gunner") != std::string::npos ? gunners : melee) = true;
    }
    EXPECT_TRUE(melee && gunners) << "the finish mixes both kinds of enemy";
  }

  // The chain begins at the second tutorial, so the first main level must already be longer than
  // it and have at least as many turns and enemies.
  Demands previous = second;
  for (const std::string& path : main) {
    SCOPED_TRACE(path);
    const Demands d = Measure(path);
    EXPECT_GE(d.turns, 2);
    EXPECT_GE(d.doors, 1);
    EXPECT_GE(d.gates, 1);
    // Two gates, for example, need at least six free characters.
    EXPECT_GE(d.recruits, 3 * d.gates) << "enough recruits for every gate";
    EXPECT_GT(d.melee, 0);
    EXPECT_GT(d.gunners, 0);
    EXPECT_GT(d.length, previous.length) << "each road longer than the one before";
    EXPECT_GE(d.turns, previous.turns);
    EXPECT_GE(d.Enemies(), previous.Enemies());
    previous = d;
  }
  // After the loop the previous entry is the last main level: if the first has 6 enemies, the last
  // needs 12 or more.
  EXPECT_GE(previous.Enemies(), 2 * Measure(main[0]).Enemies()) << "the last level is much harder than the first";
}

}  // namespace
