/*
 * Sets up level tests by writing small JSON assets into a fresh folder and starting the program's
 * static state over on a save file. A test writes its level data and level config, then writes and
 * loads a scene, whose manager drives the generators named in it. The level manager's and
 * tracker's state and the probe's call log are static, so they outlive a world and are cleared
 * between runs and tests.
 */
#include "game/levels/LevelStage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/content/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/levels/LevelManager.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"

namespace gametest {

SE_CLASS(ProbeLevelGenerator, game::LevelGeneratorBase);

std::vector<std::string>& ProbeLevelGenerator::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

namespace {

std::string Quoted(const std::vector<std::string>& names, const char* folder) {
  std::vector<std::string> quoted;
  // No escaping is done, so names must be plain: X with the folder Levels/ becomes "Levels/X",
  // quotes included.
  for (const auto& name : names) quoted.push_back(fmt::format("\"{}{}\"", folder, name));
  return fmt::format("[{}]", fmt::join(quoted, ", "));
}

}  // namespace

LevelStage::LevelStage() {
  engine::log::InitForTests();
  WriteTrackingConfigs(*this);
  Reopen();
  // Throws away what the setup logged, so a test that takes the captured log sees only its own
  // lines.
  engine::log::TakeCaptured();
}

RunReset::~RunReset() {
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();
}

// The log is static and would carry its entries into the next test.
LevelStage::~LevelStage() { ProbeLevelGenerator::Calls().clear(); }

void LevelStage::Reopen() {
  // The program that ran before ends first: its level manager stops tracking.
  Load(R"({"objects": []})");
  engine::OpenPlatformStore(saves / "save.db");
  game::StoreSavingType::ResetCachedCountForTests();
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();
}

void LevelStage::PrefabLevel(const std::string& name, bool withTemplate, const std::string& additions) {
  // The additions are pasted in as raw JSON, so they must be a valid array; the doubled braces are
  // fmt's escape for single ones.
  Write("Levels/" + name, fmt::format(R"({{"class": "PrefabLevelData", "fields": {{"PrefabPath": "LevelTemplates/{}",
                                          "AdditionsData": {}}}}})",
                                      name, additions));
  if (withTemplate) Write("LevelTemplates/" + name, fmt::format(R"({{"template": {{"name": "{}", "tag": "Level"}}}})", name));
}

void LevelStage::Levels(const std::vector<std::string>& tutorial, const std::vector<std::string>& main) {
  Write("Configs/LevelsConfig", fmt::format(R"({{"class": "LevelsConfig", "fields": {{"Tutorial": {}, "Main": {}}}}})",
                                            Quoted(tutorial, "Levels/"), Quoted(main, "Levels/")));
}

void LevelStage::Scene(const std::vector<std::string>& classes) {
  std::vector<std::string> components, ids;
  // Ids follow the list's order: two classes become g0 and g1, and the manager's Generators array
  // reads ["g0", "g1"]. An empty list gives an empty array.
  for (std::size_t i = 0; i < classes.size(); ++i) {
    components.push_back(fmt::format(R"({{"class": "{}", "id": "g{}"}})", classes[i], i));
    ids.push_back(fmt::format("\"g{}\"", i));
  }
  components.push_back(fmt::format(R"({{"class": "LevelManager", "fields": {{"Generators": [{}]}}}})", fmt::join(ids, ", ")));
  Write("scenes/Game", fmt::format(R"({{"objects": [{{"name": "Levels", "components": [{}]}}]}})", fmt::join(components, ", ")));
  world.LoadScene("Game");
}

std::vector<std::string> LevelStage::LevelObjects() {
  std::vector<std::string> names;
  for (const auto& root : world.ActiveScene().Roots()) {
    if (root->Tag() == "Level") names.push_back(root->Name());
  }
  return names;
}

}  // namespace gametest
