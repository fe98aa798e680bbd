/*
 * Times restarting a level, from clean-up of the old copy to its actual destruction. The benchmark
 * generates a scene, the configs and a level template as JSON in a temporary directory, loads the
 * scene through the normal file source, and then calls the static LevelManager repeatedly. The
 * resource store and the LevelManager's static state outlive the world, so both are reset at the
 * end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace {

// 20 groups plus 20 * 9 boxes make 200; the level's root is not counted.
constexpr int kObjects = 200;

void Write(const std::filesystem::path& file, const std::string& json) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json;
}

// A level of 200 objects under its root: 20 groups of 9 boxes, as crates, walls and props.
std::string LevelTemplate() {
  std::string groups;
  for (int group = 0; group < 20; ++group) {
    std::string boxes;
    for (int box = 0; box < 9; ++box) {
      // Doubled braces are fmt's escape for literal JSON braces. The first argument puts a comma
      // before each box but the first, since JSON allows no trailing comma. Box 3 of group 5 gets
      // position [3, 0.5, 5].
      boxes += fmt::format(R"({}{{"name": "Box", "position": [{}, 0.5, {}], "components": [
          {{"class": "MeshRenderer", "fields": {{"primitive": "Box"}}}}]}})",
                           box ? ", " : "", box, group);
    }
    groups += fmt::format(R"({}{{"name": "Group", "children": [{}]}})", group ? ", " : "", boxes);
  }
  return fmt::format(R"({{"template": {{"name": "Level", "children": [{}]}}}})", groups);
}

// Restart of the level on screen: the last copy cleaned up, the template copied again,
// LevelLoaded raised, and the old copy's destruction at the end of the frame.
void BM_RestartLevelOf200Objects(benchmark::State& state) {
  test::TempDir assets;
  Write(assets / "Configs/SaveConfig.json",
        R"({"class": "SaveConfig", "fields": {"SavingBackend": {"class": "StoreSavingType"}}})");
  // The files form a chain: this config names Levels/Big, whose data names LevelTemplates/Big,
  // which holds the generated tree. Renaming one means changing the reference to it.
  Write(assets / "Configs/LevelsConfig.json", R"({"class": "LevelsConfig", "fields": {"Main": ["Levels/Big"]}})");
  Write(assets / "Levels/Big.json", R"({"class": "PrefabLevelData", "fields": {"PrefabPath": "LevelTemplates/Big"}})");
  Write(assets / "LevelTemplates/Big.json", LevelTemplate());
  Write(assets / "scenes/Game.json", R"({"objects": [{"name": "Levels", "components": [
      {"class": "SimpleLevelGenerator", "id": "g"}, {"class": "LevelManager", "fields": {"Generators": ["g"]}}]}]})");
  engine::ResourceStore::Main().Reset(assets.Path());
  test::TempDir saves;
  engine::OpenPlatformStore(saves / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  game::LevelManager::ResetStaticStateForTests();
  {
    // The inner block ends the world before the static state and the store under it are reset.
    engine::ManualClock clock;
    engine::World world(clock);
    // The source has to be set before LoadScene, which gets the scene by name.
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    world.LoadScene("Game");
    game::LevelManager::Restart();  // reads the files once
    for ([[maybe_unused]] auto _ : state) {
      game::LevelManager::Restart();
      // No Tick runs here, so the end-of-frame destruction has to be asked for; without it the old
      // copies would pile up from one iteration to the next.
      world.FlushDestroyed();
    }
    state.counters["objects"] = kObjects;
  }
  game::LevelManager::ResetStaticStateForTests();
  engine::ResourceStore::Main().Reset(engine::ResourceStore::DefaultRoot());
}
BENCHMARK(BM_RestartLevelOf200Objects)->Unit(benchmark::kMillisecond);

}  // namespace
