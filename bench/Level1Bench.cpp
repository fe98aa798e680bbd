#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/FileSceneSource.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Random.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/Damageable.h"
#include "game/combat/guns/Gun.h"
#include "game/core/flow/Player.h"
#include "game/levels/LevelManager.h"
#include "game/levels/PrefabLevelData.h"
#include "game/levels/SimpleLevelGenerator.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/Joystick.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadPositions.h"
#include "support/AllocationCount.h"
#include "support/TempDir.h"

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

// Level1 on the shipped game scene, headless, on a throw-away save, in play: the first touch
// of the drag stick has started it and the finger stays on the stick. Every frame is exactly
// one physics step.
struct Level1InPlay {
  // Level1's place in the level sequence: after the two tutorials.
  static constexpr int kLevel1Position = 2;
  // The shipped stick's ring: a finger this far from the centre pushes it all the way.
  static constexpr float kStickRadius = 120;

  test::TempDir saves;
  engine::ManualClock clock;
  engine::World world{clock};
  engine::ScriptedInputSource finger;

  Level1InPlay() {
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    game::LevelManager::ResetStaticStateForTests();
    game::VariableTracker::ResetForTests();
    engine::GameRandom().Seed(7);
    game::SaveSystem::Save("LevelIndex", kLevel1Position);
    game::SaveSystem::Save("RealLevelIndex", kLevel1Position);
    world.Service<engine::Screen>().SetSize(720, 1280);
    world.Service<engine::Input>().SetSource(&finger);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    world.LoadScene("Game");
    Frames(30);  // the start popup is up
    finger.Press(Next(), StickCentre());
    finger.Move(Next() + 1, StickCentre() + glm::vec2(0, 1));
    Frames(30);  // the start popup closes and play begins
  }

  game::Squad& Squad() const { return *game::Player::Instance()->AttachedSquad(); }
  // The squad grows to `count` members of the first merge level, standing on their slots.
  void GrowSquad(std::size_t count) const {
    game::Squad& squad = Squad();
    while (squad.Joiners().size() < count) squad.ForceCreateAndAttach(squad.DefaultJoiner());
  }
  // The squad's body and every member on its slot, put down at `centre` at once.
  void MoveSquadTo(glm::vec3 centre) const {
    game::Squad& squad = Squad();
    squad.transform().SetPosition(centre);
    for (const engine::Handle<game::SquadJoiner>& member : squad.Joiners()) {
      member->transform().SetPosition(game::SquadPositions::GetWorldPosition(*member));
    }
  }
  // The finger on the stick, deflected by `deflection` (in rings: (0, 1) is full up).
  void Steer(glm::vec2 deflection) { finger.Move(Next(), StickCentre() + deflection * kStickRadius); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Frame() {
    clock.Advance(world.time().FixedDeltaTime());
    world.Tick();
  }
  long long Next() const { return world.time().FrameCount() + 1; }
  static glm::vec2 StickCentre() {
    return game::Joystick::Instance()->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
  }
};

// One physics step of Level1 in play with range(0) squad members walking their slots over the
// navigation mesh, the finger walking the squad up and down the first stretch of road.
void BM_Level1PhysicsStepWithSquad(benchmark::State& state) {
  Level1InPlay level;
  level.GrowSquad(static_cast<std::size_t>(state.range(0)));
  int frame = 0;
  // Two seconds up, two down: the squad stays between its start and the first door.
  const auto walk = [&] {
    level.Steer({0.0f, (frame++ / 100) % 2 == 0 ? 0.7f : -0.7f});
    level.Frame();
  };
  // Past the first path plans and the coins' spawning, into the steady state.
  for (int i = 0; i < 200; ++i) walk();
  const unsigned long long before = test::AllocationCount();
  for ([[maybe_unused]] auto _ : state) walk();
  state.counters["allocs/step"] =
      benchmark::Counter(static_cast<double>(test::AllocationCount() - before) / static_cast<double>(state.iterations()));
  state.counters["members"] = static_cast<double>(level.Squad().Joiners().size());
  // That they keep up: how far the last member is from its slot at the end.
  const game::SquadJoiner& last = *level.Squad().Joiners().back();
  state.counters["behindSlot"] = glm::distance(last.transform().Position(), game::SquadPositions::GetWorldPosition(last));
}
BENCHMARK(BM_Level1PhysicsStepWithSquad)->Arg(40)->Unit(benchmark::kMicrosecond);

// One whole frame of Level1 in play (one physics step) while 30 members of the squad, standing
// in the arena, fire their rifles at 60 enemies of the level's two kinds in a block 7 to 13
// ahead, with the bullets that fire keeps in flight. Nobody can die, so every frame looks alike.
void BM_Level1FrameGunfight30Members60Enemies(benchmark::State& state) {
  constexpr float kEnemySpacing = 1.2f;
  Level1InPlay level;
  level.GrowSquad(30);
  for (const engine::Handle<game::SquadJoiner>& member : level.Squad().Joiners()) {
    member->gameObject().GetComponent<game::Damageable>()->SetImmortal(true);
  }
  // In the arena, where the level's last fight is, clear of the cart and the coins.
  const glm::vec3 centre{0, 0, 70};
  level.MoveSquadTo(centre);
  for (int i = 0; i < 60; ++i) {
    const char* kind = i % 2 == 0 ? "Prefabs/Enemies/GunnerEnemy" : "Prefabs/Enemies/CloseCombatEnemy";
    const auto& prefab = dynamic_cast<const engine::Template&>(engine::ResourceStore::Main().Load(kind));
    engine::GameObject& enemy = engine::Instantiate(prefab, level.world.ActiveScene());
    // Ten abreast and six deep, a body's width apart, as a level's spots and waves stand.
    const glm::vec3 place{(static_cast<float>(i % 10) - 4.5f) * kEnemySpacing, 0, 7.0f + static_cast<float>(i / 10) * kEnemySpacing};
    // Facing the squad, as a woken enemy turns to its target.
    enemy.transform().SetPositionAndRotation(centre + place, glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    enemy.GetComponent<game::Damageable>()->SetImmortal(true);
  }
  level.Frames(300);  // the fire settles into its rhythm
  const unsigned long long before = test::AllocationCount();
  for ([[maybe_unused]] auto _ : state) level.Frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(test::AllocationCount() - before) / static_cast<double>(state.iterations()));
  int shooting = 0;
  for (const engine::Handle<game::SquadJoiner>& member : level.Squad().Joiners()) {
    shooting += member->gameObject().GetComponent<game::Gun>()->IsAutoShot() ? 1 : 0;
  }
  state.counters["shooting"] = shooting;
}
BENCHMARK(BM_Level1FrameGunfight30Members60Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
