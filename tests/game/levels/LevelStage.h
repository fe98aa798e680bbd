#pragma once

#include <string>
#include <vector>

#include "game/core/WiringStage.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/PrefabLevelData.h"
#include "support/TempDir.h"

namespace gametest {

// Notes each call in one log: "Generate <level path>", "CleanUp".
class ProbeLevelGenerator final : public game::LevelGenerator<game::PrefabLevelData> {
 public:
  static std::vector<std::string>& Calls();
  static void DeclareFields(engine::FieldList<ProbeLevelGenerator>&) {}

 protected:
  void OnGenerated(const game::PrefabLevelData& data) override { Calls().push_back("Generate " + data.Path()); }
  void OnCleanUp() override { Calls().push_back("CleanUp"); }
};

// Forgets the run's level progress and tracked variables when it goes. A stage holds it ahead
// of its world, so the world's level manager ends its tracking while the tracker still has it.
struct RunReset {
  RunReset() = default;
  RunReset(const RunReset&) = delete;
  RunReset& operator=(const RunReset&) = delete;
  ~RunReset();
};

// A fresh assets folder and save file, and the level manager's run forgotten: each test is
// a first start of the program. Levels are named by their template: level data "Levels/X"
// builds the template "LevelTemplates/X", whose root object is named X.
struct LevelStage : RunReset, WiringStage {
  test::TempDir saves;

  LevelStage();
  ~LevelStage();

  // A new start of the program on the same save file.
  void Reopen();
  // Level data of a prefab level, with its template unless `withTemplate` is false.
  void PrefabLevel(const std::string& name, bool withTemplate = true, const std::string& additions = "[]");
  void Levels(const std::vector<std::string>& tutorial, const std::vector<std::string>& main);
  // A scene whose LevelManager lists the generators `classes` in that order.
  void Scene(const std::vector<std::string>& classes);
  // The names of the root objects that are levels built from the templates.
  std::vector<std::string> LevelObjects();
};

}  // namespace gametest
