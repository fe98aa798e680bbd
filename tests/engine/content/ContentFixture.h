#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "support/TempDir.h"

namespace contenttest {

// An assets folder of its own and a store reading from it.
struct ContentFixture {
  test::TempDir assets;
  engine::ResourceStore store{assets.Path()};

  // Writes `json` as the file for an asset path ("Palettes/Warm" -> Palettes/Warm.json).
  void Write(const std::string& path, const std::string& json) const {
    std::filesystem::path file = assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  // Loads what `name` names as the game would: "scenes/X" as the scene X, anything else as an asset.
  void Load(const std::string& name) {
    if (name.rfind("scenes/", 0) == 0) {
      engine::FileSceneSource(store).Prepare(name.substr(7));
    } else {
      store.Load(name);
    }
  }
};

}  // namespace contenttest
