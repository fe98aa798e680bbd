#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "game/ui/UiStage.h"

namespace gametest {

// A headless world with an assets folder of its own and a save file of its own. Restart() is
// the next run of the program: the save reopened, every asset read again.
struct EconomyStage : UiStage {
  std::filesystem::path savePath = assets / "save.db";

  EconomyStage() {
    // The save goes through the shipped backend choice; coins picked up are tracked.
    std::filesystem::create_directories(assets / "Configs");
    for (const char* config : {"Configs/SaveConfig.json", "Configs/AnalyticsConfig.json"}) {
      std::filesystem::copy_file(std::filesystem::path(SE_ASSETS_DIR) / config, assets / config);
    }
    OpenSave();
  }
  ~EconomyStage() { game::VariableTracker::ResetForTests(); }

  void Restart() {
    Store().Reset(assets.Path());
    OpenSave();
  }

  // Loads the asset at `path` as a T (it must be one).
  template <class T>
  T& Load(const std::string& path) {
    return dynamic_cast<T&>(Store().Load(path));
  }

  // Writes an asset of `cls` with `fields` (a JSON object) at `path` and loads it.
  template <class T>
  T& Asset(const std::string& path, const std::string& cls, const std::string& fields = "{}") {
    Write(path, R"({"class": ")" + cls + R"(", "fields": )" + fields + "}");
    return Load<T>(path);
  }

 private:
  void OpenSave() {
    engine::OpenPlatformStore(savePath);
    game::StoreSavingType::ResetCachedCountForTests();
  }
};

}  // namespace gametest
