#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/content/ResourceStore.h"
#include "support/TempDir.h"

namespace gametest {

// Points the program's resource store at a fresh assets folder for one test,
// and back at the shipped assets afterwards.
struct ConfigFixture {
  test::TempDir assets;

  ConfigFixture() { Store().Reset(assets.Path()); }
  ~ConfigFixture() { Store().Reset(SE_ASSETS_DIR); }
  ConfigFixture(const ConfigFixture&) = delete;
  ConfigFixture& operator=(const ConfigFixture&) = delete;

  static engine::ResourceStore& Store() { return engine::ResourceStore::Main(); }

  void WriteConfig(const std::string& name, const std::string& json) const {
    std::filesystem::create_directories(assets / "Configs");
    std::ofstream(assets / "Configs" / (name + ".json")) << json;
  }
  void RemoveConfig(const std::string& name) const { std::filesystem::remove(assets / "Configs" / (name + ".json")); }
};

// Runs `lookup`, which must fail; its message.
template <class F>
std::string FailureOf(F&& lookup) {
  try {
    lookup();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no failure)";
}

}  // namespace gametest
