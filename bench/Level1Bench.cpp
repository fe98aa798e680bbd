#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include "engine/content/ResourceStore.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cart/MoveToPath.h"
#include "game/cart/NavMeshMovement.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"
#include "game/levels/PrefabLevelData.h"
#include "game/levels/SimpleLevelGenerator.h"

namespace {

constexpr double kStep = 0.02;

// The first real level in a world of its own, built as the game builds a level.
struct Level1World {
  engine::ManualClock clock;
  engine::World world{clock};
  game::SimpleLevelGenerator& generator =
      world.ActiveScene().CreateObject("Levels").AddComponent<game::SimpleLevelGenerator>();
  game::PrefabLevelData& data =
      dynamic_cast<game::PrefabLevelData&>(engine::ResourceStore::Main().Load("Levels/Level1"));

  Level1World() { world.time().SetFixedDeltaTime(kStep); }

  engine::GameObject& Load() {
    generator.Generate(data);
    return *generator.Level();
  }
  void Unload() {
    generator.CleanUp();
    world.FlushDestroyed();
  }
  void Step() {
    clock.Advance(kStep);
    world.Tick();
  }
};

// Copying the level in and building its navigation mesh, then cleaning it up again.
void BM_Level1Load(benchmark::State& state) {
  Level1World level;
  for ([[maybe_unused]] auto _ : state) {
    level.Load();
    level.Unload();
  }
}
BENCHMARK(BM_Level1Load)->Unit(benchmark::kMillisecond);

// The navigation mesh build alone, from the loaded level's shapes.
void BM_Level1NavMeshBuild(benchmark::State& state) {
  Level1World level;
  engine::GameObject& root = level.Load();
  auto& navigation = level.world.Service<engine::NavigationWorld>();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(navigation.BuildFromTree(root));
  state.counters["polygons"] = navigation.Mesh() ? navigation.Mesh()->PolygonCount() : 0;
}
BENCHMARK(BM_Level1NavMeshBuild)->Unit(benchmark::kMillisecond);

// Stands in for the squad until it lands: kinematic capsules with a navigation mover each,
// sent every step to their slots on a ring that walks the cart's route. The real squad,
// its members and their formation take the place of this struct and nothing else.
struct SquadStandIn {
  static constexpr float kRingRadius = 5.0f;
  static constexpr float kWalkSpeed = 3.0f;

  std::vector<game::NavMeshMovement*> members;
  std::vector<glm::vec3> route;
  float along = 0;

  SquadStandIn(engine::World& world, engine::GameObject& level, int count) {
    engine::GameObject& flow = world.ActiveScene().CreateObject("Flow");
    flow.AddComponent<game::GameStateHandler>();
    // Its first frame would restart a level; the movers only ask whether one is being played.
    flow.AddComponent<game::GameLogic>().SetEnabled(false);
    game::EventManager::Invoke(game::GameStatesEM::StartGame);

    level.Find("CartStart")->GetComponent<game::MoveToPath>()->NextTargets(route);
    for (int i = 0; i < count; ++i) {
      engine::GameObject& member = world.ActiveScene().CreateObject("Member");
      member.transform().SetPosition(Slot(i, count));
      auto& body = member.AddComponent<engine::Rigidbody>();
      body.SetKinematic(true);
      body.SetUseGravity(false);
      auto& capsule = member.AddComponent<engine::CapsuleCollider>();
      capsule.SetRadius(0.4f);
      capsule.SetHeight(2.0f);
      member.AddComponent<engine::NavMeshAgent>();
      auto& mover = member.AddComponent<game::NavMeshMovement>();
      mover.SetMovementSpeed(kWalkSpeed * 1.5f);
      members.push_back(&mover);
    }
  }

  // The ring's centre moves on along the route; every member is sent to its slot.
  void Walk(float seconds) {
    along += kWalkSpeed * seconds;
    for (std::size_t i = 0; i < members.size(); ++i) {
      members[i]->SetTargetPoint(Slot(static_cast<int>(i), static_cast<int>(members.size())));
    }
  }

  glm::vec3 Slot(int i, int count) const {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    return Centre() + kRingRadius * glm::vec3(std::cos(angle), 0, std::sin(angle));
  }

  // The point `along` units down the route, which is walked there and back again.
  glm::vec3 Centre() const {
    float total = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) total += glm::distance(route[i], route[i + 1]);
    float left = total > 0 ? std::fmod(along, 2 * total) : 0;
    if (left > total) left = 2 * total - left;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
      const float length = glm::distance(route[i], route[i + 1]);
      if (left <= length && length > 0) return route[i] + (route[i + 1] - route[i]) * (left / length);
      left -= length;
    }
    return route.empty() ? glm::vec3(0) : route.back();
  }
};

// One physics step of the level with range(0) squad members walking their slots over the
// navigation mesh (a frame of exactly one step: movers, simulation, contacts).
void BM_Level1PhysicsStepWithSquad(benchmark::State& state) {
  Level1World level;
  engine::GameObject& root = level.Load();
  SquadStandIn squad(level.world, root, static_cast<int>(state.range(0)));
  // Past the first path plans and the coins' spawning, into the steady state.
  for (int i = 0; i < 100; ++i) {
    squad.Walk(static_cast<float>(kStep));
    level.Step();
  }
  for ([[maybe_unused]] auto _ : state) {
    squad.Walk(static_cast<float>(kStep));
    level.Step();
  }
  state.counters["members"] = static_cast<double>(state.range(0));
  // That they keep up: how far the first member is from its slot at the end.
  state.counters["behindSlot"] =
      glm::distance(squad.members.front()->transform().Position(), squad.Slot(0, static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Level1PhysicsStepWithSquad)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
