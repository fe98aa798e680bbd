#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/FileSceneSource.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/core/config/ConfigFixture.h"
#include "game/levels/visuals/VisualData.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace gametest {

// Three visual variants A, B and C, a cycle of `cycle` (their names, comma-separated JSON
// strings of paths) starting from `start`, one material per variant ("materials/A"...) and a
// neutral one, over a fresh save.
struct VisualStage : ConfigFixture {
  test::TempDir saves;
  engine::ManualClock clock;
  engine::World world{clock};

  explicit VisualStage(const std::string& cycle = R"("Visuals/A", "Visuals/B", "Visuals/C")",
                       const std::string& start = "Visuals/A") {
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(Store()));
    WriteConfig("SaveConfig", R"({"class": "SaveConfig", "fields": {"SavingBackend": {"class": "StoreSavingType"}}})");
    for (const char* name : {"A", "B", "C"}) {
      Write(std::string("Visuals/") + name, R"({"class": "VisualData"})");
      Write(std::string("materials/") + name, R"({"class": "Material"})");
    }
    Write("materials/Neutral", R"({"class": "Material"})");
    WriteConfig("VisualConfig", R"({"class": "VisualConfig", "fields": {"_allVisualVatiantsInGame": [)" + cycle +
                                    R"(], "_selectedFromStart": ")" + start + R"("}})");
  }

  void Write(const std::string& path, const std::string& json) const {
    const std::filesystem::path file = assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  static game::VisualData* Visual(const std::string& name) {
    return &dynamic_cast<game::VisualData&>(Store().Load("Visuals/" + name));
  }
  static engine::Material* MaterialOf(const std::string& name) {
    return &dynamic_cast<engine::Material&>(Store().Load("materials/" + name));
  }

  // A copy of a template of one root object `json`.
  engine::GameObject& Spawn(const std::string& json) {
    const std::string path = "Prefabs/T" + std::to_string(++_spawned);
    Write(path, R"({"template": )" + json + "}");
    const auto& prefab = dynamic_cast<const engine::Template&>(Store().Load(path));
    return engine::Instantiate(prefab, world.ActiveScene(), {.keepName = true});
  }

  // A body renderer dressed per variant: A, B and C each in their own material, unless
  // `materials` names other entries.
  static std::string DressedBody(const std::string& name,
                                 const std::string& materials = R"({"Visual": "Visuals/A", "Material": "materials/A"},
        {"Visual": "Visuals/B", "Material": "materials/B"}, {"Visual": "Visuals/C", "Material": "materials/C"})") {
    return R"({"name": ")" + name + R"(", "components": [
      {"class": "MeshRenderer", "id": "body"},
      {"class": "MaterialByVisualVariant", "fields": {"AttachedRenderer": "body", "Materials": [)" +
           materials + "]}}]}";
  }

 private:
  int _spawned = 0;
};

}  // namespace gametest
