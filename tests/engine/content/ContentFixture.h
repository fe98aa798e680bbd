#pragma once

#include <filesystem>
#include <fstream>
#include <string>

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
};

}  // namespace contenttest
