/*
 * Writes the three prefab files and gives the world a scene source over the fixture's store, so a
 * test can add further prefabs with Write before loading them.
 */
#include "game/combat/pools/PoolStage.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/content/FileSceneSource.h"

namespace gametest {

PoolStage::PoolStage() {
  Write("Prefabs/Enemy", R"({"template": {"name": "Enemy", "components": [{"class": "PooledProbe"}]}})");
  Write("Prefabs/Boss", R"({"template": {"name": "Boss", "components": [{"class": "PooledBossProbe"}]}})");
  Write("Prefabs/Rock", R"({"template": {"name": "Rock"}})");
  world.SetSceneSource(std::make_unique<engine::FileSceneSource>(Store()));
}

void PoolStage::Write(const std::string& path, const std::string& json) const {
  std::filesystem::path file = assets / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // load.
  std::ofstream(file) << json;
}

const engine::Template& PoolStage::Prefab(const std::string& path) {
  return dynamic_cast<const engine::Template&>(Store().Load(path));
}

}  // namespace gametest
