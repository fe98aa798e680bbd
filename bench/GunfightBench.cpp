/*
 * Times whole frames of a staged gunfight and counts the heap allocations each frame makes. The
 * benchmark writes its own small set of assets and a save into temporary directories, points the
 * shared resource store at them, and spawns a bullet pool, gunners and enemies from those prefabs.
 * After a warm-up it times the same frame step over and over. The resource store is process-wide,
 * so it is put back to its default root at the end.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"
#include "game/persistence/StoreSavingType.h"
#include "support/AllocationCount.h"
#include "support/TempDir.h"

namespace {

// An ofstream does not create missing directories, so the parents are made first. The temporary
// stream closes at the end of its statement, which leaves the file complete before anything loads
// it.
void Write(const std::filesystem::path& file, const std::string& json) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json;
}

// Loads the prefab by its path without extension, copies it into the active scene and then places
// the copy. The cast is to a reference, so a resource that is not a Template throws std::bad_cast
// instead of giving null.
engine::GameObject& Spawn(engine::World& world, const std::string& path, glm::vec3 at) {
  const auto& prefab = dynamic_cast<const engine::Template&>(engine::ResourceStore::Main().Load(path));
  engine::GameObject& copy = engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
  copy.transform().SetPosition(at);
  return copy;
}

// One frame (one physics step) of the fight the squad's guns make: 30 gunners in a block,
// each finding the nearest of 60 enemies on an arc 6 to 8 away and firing a rifle at it,
// with the bullets that fire keeps in flight sweeping their paths. Enemies cannot die, so
// every frame looks alike.
void BM_GunfightFrame30Gunners60Enemies(benchmark::State& state) {
  // The benchmark library may call this function several times while it looks for a good iteration
  // count, so the whole setup has to work from scratch on each call.
  test::TempDir assets;
  Write(assets / "Configs/SaveConfig.json",
        R"({"class": "SaveConfig", "fields": {"SavingBackend": {"class": "StoreSavingType"}}})");
  Write(assets / "Configs/AnalyticsConfig.json", R"({"class": "AnalyticsConfig", "fields": {}})");
  Write(assets / "Prefabs/Bullet.json", R"({"template": {"name": "Bullet", "components": [
      {"class": "Bullet"}, {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
      {"class": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.12}}]}})");
  Write(assets / "Prefabs/BulletPool.json", R"({"template": {"name": "BulletPool", "components": [
      {"class": "MonoPool", "fields": {"Prefab": "Prefabs/Bullet", "Size": 256}}, {"class": "GlobalPool"}]}})");
  Write(assets / "Weapons/Rifle.json", R"({"class": "WeaponData", "fields": {"AttackDistance": 9,
      "DelayBetweenShots": 0.2, "BulletsPerShot": [{"Damage": 1, "Repulsion": 1, "ShotSpeed": 30,
      "Distance": 10, "Spread": 3, "BulletPrefab": "Prefabs/Bullet"}]}})");
  Write(assets / "Prefabs/Gunner.json", R"({"template": {"name": "Gunner", "components": [
      {"class": "Damageable", "id": "life", "fields": {"_team": "Player", "_maxHp": 10}},
      {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
      {"class": "CapsuleCollider"}, {"class": "SmoothLookAtTarget"},
      {"class": "Gun", "id": "gun", "fields": {"Data": "Weapons/Rifle", "AttachedDamagable": "life",
          "ShotPoint": "muzzle"}},
      {"class": "GunnerAI", "fields": {"Gun": "gun"}}],
      "children": [{"name": "Muzzle", "id": "muzzle", "position": [0, 0.5, 0.3]}]}})");
  Write(assets / "Prefabs/Enemy.json", R"({"template": {"name": "Enemy", "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 10, "_isImmortal": true}},
      {"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
      {"class": "CapsuleCollider"}]}})");
  // Has to come before the first Load, because the paths used below exist only under this
  // temporary root.
  engine::ResourceStore::Main().Reset(assets.Path());
  test::TempDir saves;
  engine::OpenPlatformStore(saves / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  // Seeding on each call starts the shared random sequence at the same place, which keeps runs
  // comparable.
  engine::GameRandom().Seed(3);
  {
    // The clock and the world sit in an inner block so that they are destroyed before the store is
    // reset and the temporary directories go away.
    engine::ManualClock clock;
    engine::World world(clock);
    engine::GameObject& flow = world.ActiveScene().CreateObject("flow");
    flow.AddComponent<game::GameStateHandler>();
    flow.AddComponent<game::GameLogic>().SetEnabled(false);
    game::EventManager::Invoke(game::GameStatesEM::StartGame);
    Spawn(world, "Prefabs/BulletPool", {0, 0, 0});
    // Six gunners to a row and five rows, one unit apart: gunner 7 stands at x = 1 - 2.5 = -1.5
    // and z = 1 - 2 = -1.
    for (int i = 0; i < 30; ++i) Spawn(world, "Prefabs/Gunner", {(i % 6) * 1.0f - 2.5f, 0, (i / 6) * 1.0f - 2.0f});
    for (int i = 0; i < 60; ++i) {
      // Spreads the enemies over a half circle around (0, 0, 3), with the radius cycling through
      // 6, 7 and 8. Enemy 0 stands at (6, 0, 3), and enemy 30, at a quarter turn, at about (0, 0,
      // 9).
      const float angle = static_cast<float>(i) / 60.0f * 3.14159f;
      const float radius = 6.0f + static_cast<float>(i % 3);
      Spawn(world, "Prefabs/Enemy", {radius * std::cos(angle), 0, radius * std::sin(angle) + 3.0f});
    }
    auto frame = [&] {
      clock.Advance(0.02);
      world.Tick();
    };
    // 300 frames of 0.02 are 6 simulated seconds.
    for (int i = 0; i < 300; ++i) frame();  // the fire settles into its rhythm
    // Read after the warm-up, so that allocations from the setup and the first shots stay out of
    // the average.
    const unsigned long long before = test::AllocationCount();
    for ([[maybe_unused]] auto _ : state) frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(test::AllocationCount() - before) / static_cast<double>(state.iterations()));
  }
  engine::ResourceStore::Main().Reset(engine::ResourceStore::DefaultRoot());
}
BENCHMARK(BM_GunfightFrame30Gunners60Enemies)->Unit(benchmark::kMicrosecond);

}  // namespace
