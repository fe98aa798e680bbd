/*
 * Plays the fight at the end of a level: a finish is built over one or more enemy waves, the cart
 * reports the end of its path, and the tests kill the enemies and watch for the win. The fixture
 * records enemies through the static `Damageable::OnCreate` event and counts wins through the
 * global Win event, so both see whatever a finish sets off. `MakeFinish` must come before the path
 * is completed, because that signal starts the waves. Other tests check where and when each kind
 * of wave places its enemies, and the last one that templates lacking a reference are refused.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/Cart.h"
#include "game/cart/CartStage.h"
#include "game/combat/Damageable.h"
#include "game/combat/enemies/EnemyStage.h"
#include "game/combat/finish/EnemyWave.h"
#include "game/combat/finish/FinishStarter.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/squad/MovementScreenBorder.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadContent.h"
#include "game/core/config/TemplateEdit.h"

namespace gametest {
namespace {

using testing::HasSubstr;

// The shipped cart, a growing pool of test enemies (EnemyJson) registered for the waves, a squad,
// and every enemy that leaves the pool, in the order they leave it.
struct Finish : testing::Test, CartStage {
  // Filled by the `OnCreate` handler in order of arrival, which the tests use as an index. The
  // pointers are not owned, and tests that run several cases clear the list for each one.
  std::vector<game::Damageable*> spawned;
  int wins = 0;
  game::EventDisposal dispose;
  game::Cart* cart = nullptr;
  game::Squad* squad = nullptr;

  // Order matters here: configs, materials and the enemy template are written before the objects
  // that use them are spawned, and `PlayLevel` comes last, when pool, squad, cart and handlers are
  // in place.
  Finish() {
    CopyShippedCartAndDoor();
    WriteConfig("AIConfig", R"({"class": "AIConfig", "fields": {"_corpseTime": 2}})");
    WriteConfig("GameConfig", R"({"class": "GameConfig"})");
    for (const char* material : {"Alive", "Dead"}) {
      std::ofstream(assets / (std::string(material) + ".json")) << R"({"class": "Material"})";
    }
    std::filesystem::create_directories(assets / "Prefabs");
    std::ofstream(assets / "Prefabs/Enemy.json") << R"({"template": )" + EnemyJson() + "}";
    // Twelve covers the largest number of enemies a single case here asks for, which is 10.
    Spawn(R"({"name": "Pool", "components": [{"class": "MonoPool", "fields": {"Prefab": "Prefabs/Enemy", "Size": 12}}, {"class": "GlobalPool"}]})");
    WriteSquadContent(*this, {1});
    squad = Spawn(SquadTemplate()).GetComponent<game::Squad>();
    // Starts disabled, so that a test can see the start of the finish switch it on.
    squad->gameObject().AddComponent<game::MovementScreenBorder>().SetEnabled(false);
    cart = Place("Prefabs/Cart", {0, 0, 0}).GetComponent<game::Cart>();
    // The event also reports Damageables of other teams, so the team check keeps them out of
    // `spawned`.
    game::Damageable::OnCreate.Add([this](game::Damageable& d) {
      if (d.CurrentTeam() == game::DamageableTeam::Enemy) spawned.push_back(&d);
    });
    AddTo(game::EventManager::Add(game::MainEnumEvent::Win, game::Handler<>([this] { ++wins; })), dispose);
    PlayLevel();
  }
  // The event is static and outlives the fixture, while its handler captures `this`. Emptying it
  // keeps a later test from calling into a destroyed object; it drops every other handler too.
  ~Finish() override { game::Damageable::OnCreate = {}; }

  // A finish at z = `z` over the waves `waves` (components of one object each, as JSON),
  // its cart the shipped one.
  game::FinishStarter& MakeFinish(const std::vector<std::string>& waves, float z = 30) {
    // Two waves give children named w0 and w1 and the list "w0","w1". The id links each component
    // to the starter's `Waves`, and the equal object name lets a test find the wave with `Find`.
    std::string children;
    std::string ids;
    for (std::size_t i = 0; i < waves.size(); ++i) {
      const std::string id = "w" + std::to_string(i);
      nlohmann::json wave = nlohmann::json::parse(waves[i]);
      wave["id"] = id;
      // Waves start disabled so that none spawns before the finish begins; the layout test waits a
      // second to prove it.
      wave["enabled"] = false;
      children += std::string(i ? "," : "") + R"({"name": ")" + id + R"(", "components": [)" + wave.dump() + "]}";
      ids += std::string(i ? "," : "") + '"' + id + '"';
    }
    engine::GameObject& object = Spawn(R"({"name": "Finish", "position": [0, 0, )" + std::to_string(z) +
                                       R"(], "components": [{"class": "FinishStarter", "fields": {"Waves": [)" + ids +
                                       R"(]}}], "children": [)" + children + "]}");
    auto& finish = *object.GetComponent<game::FinishStarter>();
    // Linked by hand, and before the test fires the cart's `CompletedPath`, which is the signal
    // the fight starts from.
    finish.SetCart(cart);
    return finish;
  }
  // Puts the enemies one unit apart along x: `Points(2)` gives [0, 0, 0] and [1, 0, 0]. A count of
  // 0 gives a wave with no positions and no enemies.
  static std::string Points(int count) {
    std::string positions;
    for (int i = 0; i < count; ++i) positions += std::string(i ? "," : "") + "[" + std::to_string(i) + ", 0, 0]";
    return R"({"class": "PointsEnemyWave", "fields": {"Prefab": "Prefabs/Enemy", "Count": )" + std::to_string(count) +
           R"(, "Positions": [)" + positions + "]}}";
  }
  void ReachTheEnd() {
    // Tests that check what has spawned before a frame passes invoke this event themselves,
    // because this helper also steps one frame.
    cart->Events.CompletedPath.Invoke();
    Frames(1);
  }
  void KillOne(std::size_t index) {
    // `at` throws if fewer enemies came than the test expects, rather than reading past the end.
    // The frame after it lets the death take effect before the next check.
    spawned.at(index)->Kill();
    Frames(1);
  }
};

// Kills every enemy spawned, one a frame; the win comes with the last kill or never.
TEST_F(Finish, TheLevelIsWonWhenTheLastWaveEndsAndOnlyThen) {
  // An empty wave has no last kill to end it, so {2, 0} is not won even when both enemies of the
  // other wave are dead. With no waves there is nothing to complete.
  const struct {
    const char* name;
    std::vector<int> counts;
    bool won;
  } cases[] = {{"five and three", {5, 3}, true}, {"one empty wave", {2, 0}, false}, {"no wave", {}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so what the previous one recorded is cleared first.
    spawned.clear();
    wins = 0;
    std::vector<std::string> waves;
    for (int count : c.counts) waves.push_back(Points(count));
    game::FinishStarter& finish = MakeFinish(waves);
    int onWin = 0;
    finish.Events.OnWin.AddListener([&] { ++onWin; });
    ReachTheEnd();
    int total = 0;
    for (int count : c.counts) total += count;
    // The waves run side by side: for {5, 3} all eight enemies are there after one frame, before
    // any is killed.
    ASSERT_EQ(static_cast<int>(spawned.size()), total);
    for (int i = 0; i < total; ++i) {
      // Checked before each kill, so in the first case seven deaths out of eight must still not be
      // a win.
      EXPECT_EQ(wins, 0) << "after " << i << " kills";
      KillOne(static_cast<std::size_t>(i));
    }
    EXPECT_EQ(wins, c.won ? 1 : 0);
    EXPECT_EQ(onWin, c.won ? 1 : 0);
    EXPECT_EQ(cart->Damageable()->IsImmortal(), c.won);
    // The win left the cart immortal. It is reset so that the next case's check shows what that
    // case did.
    cart->Damageable()->SetImmortal(false);
    // Every case completes the path of the same cart, so the old finish has to be gone before the
    // next one is made.
    world.Destroy(finish.gameObject());
    Frames(1);
  }
}

TEST_F(Finish, AWinDuringALossReachesOnWinAndTheCartButNotTheGameFlow) {
  game::FinishStarter& finish = MakeFinish({Points(1)});
  int onWin = 0;
  finish.Events.OnWin.AddListener([&] { ++onWin; });
  ReachTheEnd();
  // The loss begins after the fight has started and before the last kill, so the two overlap. The
  // assertion below makes sure that the loss is really under way, without which `wins` staying at
  // 0 would mean something else.
  game::EventManager::Invoke(game::MainEnumEvent::Fail);
  ASSERT_TRUE(game::GameLogic::Instance()->IsLoseInProgress());
  KillOne(0);
  EXPECT_EQ(onWin, 1);
  EXPECT_TRUE(cart->Damageable()->IsImmortal());
  EXPECT_EQ(wins, 0);
}

TEST_F(Finish, StartingPutsTheSquadOnTheLineKeepsItOnScreenAndTellsTheCartFirst) {
  // All three coordinates differ from those of the finish, so the checks below can tell that z
  // alone is taken from the line while x and y are kept.
  squad->transform().SetPosition({3, 0.5f, 12});
  game::FinishStarter& finish = MakeFinish({Points(2)}, 40);
  std::vector<std::string> heard;
  // Records whether the cart was already in its finish state when the listener ran, which proves
  // that the cart is told before `OnStartedFinish` goes out.
  finish.Events.OnStartedFinish.AddListener([&] { heard.push_back(cart->IsFinish() ? "OnStartedFinish in finish" : "OnStartedFinish"); });
  game::DisposeContainer started = game::FinishStarter::FinishStarted.Add(game::Handler<>([&] { heard.push_back("FinishStarted"); }));
  ReachTheEnd();
  // Ends the subscription: the event is static, and its handler refers to this test's local
  // `heard`.
  started.Invoke();
  const glm::vec3 at = squad->transform().Position();
  EXPECT_FLOAT_EQ(at.x, 3);
  EXPECT_FLOAT_EQ(at.y, 0.5f);
  EXPECT_FLOAT_EQ(at.z, 40);
  EXPECT_TRUE(squad->gameObject().GetComponent<game::MovementScreenBorder>()->Enabled());
  EXPECT_EQ(heard, (std::vector<std::string>{"OnStartedFinish in finish", "FinishStarted"}));
  EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(Finish, ALevelTornDownMidFightIsNotWon) {
  game::FinishStarter& finish = MakeFinish({Points(2), Points(1)});
  ReachTheEnd();
  // The first wave's two enemies came first, so indices 0 and 1 end that wave and leave the second
  // with one alive. Destroying the finish must not count as the end of that second wave.
  KillOne(0);
  KillOne(1);
  ASSERT_EQ(finish.CompletedWavesCount(), 1);
  world.Destroy(finish.gameObject());
  Frames(1);
  EXPECT_EQ(wins, 0);
}

// Where each layout stands its enemies (x and z: the rise changes only the height), in the
// order they come.
TEST_F(Finish, EachLayoutStandsItsEnemiesOnItsPoints) {
  // Enemies fill rows of three, 2 apart: number i stands at column i % 3 and row i / 3, so the
  // seventh, i = 6, begins a third row at (0, 0, 4).
  const std::string grid = R"({"class": "SquareEnemyWave", "fields": {"Prefab": "Prefabs/Enemy", "Count": 7,
      "RawCounts": 3, "DistanceBetweenPoints": 2, "Delay": 0.1}})";
  // A yaw of 90 turns an offset (x, z) into (z, -x), so (2, 0) becomes (0, -2). The points case
  // lists four positions for a count of 3, and the last is left unused.
  const struct {
    const char* name;
    std::string wave;
    float yaw;  // of the wave, degrees
    std::vector<glm::vec3> offsets;  // from the wave at (10, 0, 20)
  } cases[] = {
      {"grid", grid, 0, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 0, 2}, {2, 0, 2}, {4, 0, 2}, {0, 0, 4}}},
      {"turned grid", grid, 90, {{0, 0, 0}, {0, 0, -2}, {0, 0, -4}, {2, 0, 0}, {2, 0, -2}, {2, 0, -4}, {4, 0, 0}}},
      {"points", R"({"class": "PointsEnemyWave", "fields": {"Prefab": "Prefabs/Enemy", "Count": 3,
          "Positions": [[1, 0, 1], [-3, 0, 0], [0, 0, 5], [9, 9, 9]]}})", 0, {{1, 0, 1}, {-3, 0, 0}, {0, 0, 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spawned.clear();
    game::FinishStarter& finish = MakeFinish({c.wave});
    engine::Transform& wave = finish.gameObject().Find("w0")->transform();
    // Moved after the finish is built and before it starts, so the enemies must be placed from
    // where the wave stands when they come.
    wave.SetPosition({10, 0, 20});
    wave.SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
    Seconds(1);
    ASSERT_TRUE(spawned.empty());
    // Read as each one comes, before it starts chasing.
    std::vector<glm::vec3> placed;
    // Adds the positions of enemies that came since the last call: the size of `placed` is the
    // index of the next one to read.
    const auto note = [&] {
      while (placed.size() < spawned.size()) placed.push_back(spawned[placed.size()]->transform().Position());
    };
    cart->Events.CompletedPath.Invoke();
    note();
    // Fifty frames are 1 s. The seventh grid enemy comes after six delays of 0.1 s, at about 0.6
    // s, so there is time to spare.
    for (int frame = 0; frame < 50; ++frame) {
      Frames(1);
      note();
    }
    ASSERT_EQ(placed.size(), c.offsets.size());
    for (std::size_t i = 0; i < c.offsets.size(); ++i) {
      EXPECT_NEAR(placed[i].x, 10 + c.offsets[i].x, 1e-4) << i;
      EXPECT_NEAR(placed[i].z, 20 + c.offsets[i].z, 1e-4) << i;
    }
    // The corpse time is set to 2 s in the fixture's AIConfig, so the 3 s wait below covers it.
    for (game::Damageable* enemy : spawned) enemy->Kill();
    world.Destroy(finish.gameObject());
    Seconds(3);  // the corpses go back to the pool
  }
}

TEST_F(Finish, AGridBringsOneEnemyEveryDelayTheFirstAtOnce) {
  MakeFinish({R"({"class": "SquareEnemyWave", "fields": {"Prefab": "Prefabs/Enemy", "Count": 3, "RawCounts": 3,
      "Delay": 0.5}})"});
  cart->Events.CompletedPath.Invoke();
  EXPECT_EQ(spawned.size(), 1u);
  // Times count from the start, with enemies due at 0, 0.5 and 1 s. The checks lie a little before
  // and after each due time to allow for frame steps, and the one at 3 s shows that no fourth
  // comes.
  const struct {
    double seconds;
    std::size_t count;
  } timeline[] = {{0.48, 1}, {0.54, 2}, {0.98, 2}, {1.04, 3}, {3, 3}};
  double now = 0;
  for (const auto& t : timeline) {
    // Steps by the difference from the previous entry, so the entries must be in rising order.
    Seconds(t.seconds - now);
    now = t.seconds;
    EXPECT_EQ(spawned.size(), t.count) << "at " << t.seconds;
  }
}

// All in the frame after the start, inside the box around the wave, at SpawnYPos.
TEST_F(Finish, ARandomWaveScattersItsEnemiesInItsBoxAfterOneFrame) {
  MakeFinish({R"({"class": "RandomEnemiesWave", "fields": {"Prefab": "Prefabs/Enemy", "Count": 10,
      "Center": [2, 5, -1], "Size": [3, 0, 1], "SpawnYPos": -4}})"}, 30);
  cart->Events.CompletedPath.Invoke();
  EXPECT_TRUE(spawned.empty());
  Frames(1);
  ASSERT_EQ(spawned.size(), 10u);
  float minX = 100;
  float maxX = -100;
  for (game::Damageable* enemy : spawned) {
    const glm::vec3 at = enemy->transform().Position();
    // `Size` reaches that far to each side of the centre: x is 2 ± 3, from -1 to 5, and z is 30 -
    // 1 ± 1, from 28 to 30. The height comes from `SpawnYPos`, not from the centre's 5.
    EXPECT_GE(at.x, -1.0f);
    EXPECT_LE(at.x, 5.0f);
    EXPECT_GE(at.z, 28.0f);
    EXPECT_LE(at.z, 30.0f);
    EXPECT_NEAR(at.y, -4.0f, 0.05f) << "just begun rising";
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
  }
  EXPECT_GT(maxX - minX, 1.0f) << "scattered, not stacked";
}

// Each reference the finish template's code uses unchecked, taken out of the shipped file;
// and the camera rig's.
TEST_F(Finish, AShippedTemplateWithoutARequiredReferenceIsRefusedNamingClassPlaceAndField) {
  // The fixture copies the cart and the door, so these two templates have to be brought in here
  // before they are read.
  CopyShipped("Prefabs/Finish/FinishFight.json");
  CopyShipped("Prefabs/CameraRig.json");
  const struct {
    const char* file;
    const char* component;  // JSON pointer to the component, in the shipped file
    const char* field;
    const char* cls;
  } cases[] = {{"Prefabs/Finish/FinishFight", "/template/children/0/components/0", "Prefab", "SquareEnemyWave"},
               {"Prefabs/Finish/FinishFight", "/template/children/1/components/0", "Prefab", "PointsEnemyWave"},
               {"Prefabs/Finish/FinishFight", "/template/children/2/components/0", "Prefab", "RandomEnemiesWave"},
               {"Prefabs/CameraRig", "/template/components/0", "GameplayCamera", "CameraStatesDriver"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + "." + c.field);
    std::ifstream in(assets / (std::string(c.file) + ".json"));
    nlohmann::json broken = nlohmann::json::parse(in);
    // The test's enemy stands in for the shipped ones, whose own content this stage lacks.
    for (nlohmann::json& child : broken["template"]["children"]) {
      for (nlohmann::json& component : child["components"]) {
        // Swapped before the field under test is removed, so the missing reference is the one
        // thing left for the load to object to.
        if (component["fields"].contains("Prefab")) component["fields"]["Prefab"] = "Prefabs/Enemy";
      }
    }
    nlohmann::json& component = broken.at(nlohmann::json::json_pointer(c.component));
    ASSERT_EQ(component.at("class"), c.cls);
    component.at("fields").erase(c.field);
    // Named after the class, because three of the cases remove a field with the same name,
    // `Prefab`.
    ExpectRefusedAtLoad(Store(), assets.Path(), broken, std::string("Prefabs/Broken") + c.cls, c.component, c.field, c.cls);
  }
}

}  // namespace
}  // namespace gametest
