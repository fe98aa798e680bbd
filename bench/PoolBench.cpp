#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/combat/pools/MonoPool.h"
#include "game/combat/pools/ObjectPool.h"
#include "game/combat/pools/PooledBehavior.h"
#include "game/persistence/StoreSavingType.h"
#include "support/AllocationCount.h"
#include "support/TempDir.h"

namespace {

// An enemy's pooled root, subscribed to its own notifications as the game's enemy is.
class BenchPooledEnemy : public game::PooledBehavior {
 public:
  int shown = 0;

 protected:
  void Awake() override {
    OnShowFromPool().emplace_back([this] { ++shown; });
  }
};

// A part that runs each physics step while active, as the enemy's AI and attack do.
class BenchEnemyPart : public engine::Component {
 public:
  float charge = 0;

 protected:
  void OnEnable() override { charge = 0; }
  void FixedUpdate() override { charge += 1; }
};

SE_CLASS(BenchPooledEnemy, game::PooledBehavior);
SE_CLASS(BenchEnemyPart, engine::Component);

// A root and a body with three limbs: 5 objects, 6 components.
std::unique_ptr<engine::Template> MakeEnemy() {
  auto root = std::make_unique<engine::GameObject>("Enemy");
  root->AddComponent<BenchPooledEnemy>();
  root->AddComponent<BenchEnemyPart>();
  engine::GameObject& body = root->CreateChild("Body");
  body.AddComponent<BenchEnemyPart>();
  for (int limb = 0; limb < 3; ++limb) body.CreateChild("Limb").AddComponent<BenchEnemyPart>();
  return std::make_unique<engine::Template>(std::move(root));
}

struct Arena {
  engine::ManualClock clock;
  engine::World world{clock};
  std::unique_ptr<engine::Template> enemy = MakeEnemy();
  game::ObjectPool pool{world.ActiveScene()};

  explicit Arena(int size) {
    pool.Initialize(enemy.get(), size);
    NextFrame();
  }
  void NextFrame() {
    clock.Advance(0.02);
    world.Tick();
  }
};

// One enemy taken from a pool of 64 and put back, frames passing now and then.
void BM_PoolTakeAndHide(benchmark::State& state) {
  Arena arena(64);
  int cycles = 0;
  for ([[maybe_unused]] auto _ : state) {
    game::PooledBehavior& enemy = arena.pool.TakeItem();
    enemy.Hide();
    if (++cycles % 1024 == 0) {
      state.PauseTiming();
      arena.NextFrame();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolTakeAndHide);

// The finish fight: a whole wave taken at once, a frame, and all of it back.
void BM_PoolWaveOf50(benchmark::State& state) {
  constexpr int kWave = 50;
  Arena arena(kWave);
  std::vector<game::PooledBehavior*> wave(kWave);
  for ([[maybe_unused]] auto _ : state) {
    for (auto& enemy : wave) enemy = &arena.pool.TakeItem();
    arena.NextFrame();
    for (auto* enemy : wave) enemy->Hide();
  }
  state.SetItemsProcessed(state.iterations() * kWave);
}
BENCHMARK(BM_PoolWaveOf50);

// The shipped gunner enemies' pool: its whole wave out for a frame and back for one, once
// every enemy has been out; reports what one such round allocates.
void BM_ShippedGunnerEnemyPoolRound(benchmark::State& state) {
  test::TempDir saves;
  engine::OpenPlatformStore(saves / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  engine::ManualClock clock;
  engine::World world{clock};
  const auto& prefab =
      dynamic_cast<const engine::Template&>(engine::ResourceStore::Main().Load("Prefabs/Pools/GunnerEnemyPool"));
  engine::GameObject& holder = engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
  auto frame = [&] {
    clock.Advance(0.02);
    world.Tick();
  };
  frame();
  game::ObjectPool& pool = *holder.GetComponent<game::MonoPool>()->Pool();
  std::vector<game::PooledBehavior*> wave(pool.PooledObjects().size());
  auto round = [&] {
    for (auto& enemy : wave) enemy = &pool.TakeItem();
    frame();
    for (auto* enemy : wave) enemy->Hide();
    frame();
  };
  round();
  const unsigned long long before = test::AllocationCount();
  for ([[maybe_unused]] auto _ : state) round();
  state.counters["allocs/round"] =
      benchmark::Counter(static_cast<double>(test::AllocationCount() - before) / static_cast<double>(state.iterations()));
  state.counters["enemies"] = static_cast<double>(wave.size());
}
BENCHMARK(BM_ShippedGunnerEnemyPoolRound)->Unit(benchmark::kMicrosecond);

}  // namespace
