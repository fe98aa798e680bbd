#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "game/core/config/ConfigFixture.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace gametest {

// The configurations saving and tracking need, in a test's own assets folder.
inline void WriteTrackingConfigs(const ConfigFixture& configs, bool enabled = true, bool autoSave = true) {
  configs.WriteConfig("SaveConfig", R"({"class": "SaveConfig", "fields": {"SavingBackend": {"class": "StoreSavingType"}}})");
  configs.WriteConfig("AnalyticsConfig",
                      nlohmann::json{{"class", "AnalyticsConfig"},
                                     {"fields", {{"EnableVariableTracking", enabled}, {"_isAutoSave", autoSave}}}}
                          .dump());
}

// A save file of the test's own, and the tracker as a fresh run of the game
// finds it.
class TrackerStage : public testing::Test {
 protected:
  TrackerStage() { StartRun(); }
  ~TrackerStage() override { game::VariableTracker::ResetForTests(); }

  // The program started again: the store reopened at the same file, nothing of
  // the last run kept in memory.
  void StartRun() {
    engine::OpenPlatformStore(_path);
    game::StoreSavingType::ResetCachedCountForTests();
    game::VariableTracker::ResetForTests();
  }

  static engine::KeyValueStore& Store() { return engine::PlatformStore(); }

  test::TempDir _dir;
  std::filesystem::path _path = _dir / "save.db";
};

}  // namespace gametest
