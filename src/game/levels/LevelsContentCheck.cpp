/*
 * Checks the configured levels against the game scene without generating them. The scene is read
 * as content first, to find its LevelManager and so its generators; then each entry of both lists
 * is asked for its own build problems and tried on those generators. Without a manager the
 * generator check drops out, but list and build problems are still reported.
 */
#include "game/levels/LevelsContentCheck.h"

#include <memory>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelGeneratorBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelsConfig.h"

namespace game {
namespace {

constexpr const char* kConfigPath = "Configs/LevelsConfig";

// `manager` points into the objects that `roots` owns, so it is valid only while they live.
struct GameScene {
  std::string name;
  std::vector<std::unique_ptr<engine::GameObject>> roots;
  const LevelManager* manager = nullptr;
};

// The game scene as content, if it reads well and has a level manager; its own problems
// are the file checks'.
GameScene ReadGameScene(engine::ResourceStore& store) {
  // Every early return hands back a scene whose `manager` is null, which callers take as nothing
  // to check against.
  GameScene scene;
  const auto* config = dynamic_cast<const GameConfig*>(store.TryLoad("Configs/GameConfig"));
  if (!config) return scene;
  scene.name = config->SceneNames().Game;
  try {
    scene.roots = engine::FileSceneSource(store).ReadObjects(scene.name);
  } catch (const std::exception&) {
    return scene;
  }
  for (const auto& root : scene.roots) {
    if ((scene.manager = root->GetComponentInChildren<LevelManager>(true))) break;
  }
  return scene;
}

void CheckLevel(const LevelDataBase& level, const GameScene& scene, engine::ResourceStore& store,
                std::vector<engine::ContentProblem>& problems) {
  for (auto& problem : level.BuildProblems(store)) problems.push_back(std::move(problem));
  if (!scene.manager) return;
  const std::string file = store.FileOf(level.Path()).string();
  const std::string& levelClass = engine::ClassRegistry::Get(typeid(level)).Name();
  for (const auto& generator : scene.manager->Generators()) {
    // Generate gives a level to every generator in the list, so one refusal is enough for a
    // problem, and each refusing generator adds its own. Empty handles are skipped, as Generate
    // does.
    if (!generator || generator->Accepts(level)) continue;
    const auto& generatorObject = *generator;
    problems.push_back({file, "",
                        "этот уровень имеет другой тип: " + engine::ClassRegistry::Get(typeid(generatorObject)).Name() +
                            " of scene " + scene.name + " takes no " + levelClass});
  }
}

void CheckList(const std::vector<engine::Handle<LevelDataBase>>& levels, const std::string& field,
               const GameScene& scene, engine::ResourceStore& store, std::vector<engine::ContentProblem>& problems) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (const LevelDataBase* level = levels[i].Get()) {
      CheckLevel(*level, scene, store, problems);
    } else {
      // The index counts from 0, so an empty third main entry is reported at "/fields/Main/2".
      problems.push_back({store.FileOf(kConfigPath).string(), "/fields/" + field + "/" + std::to_string(i),
                          "an empty entry: every entry names a level"});
    }
  }
}

}  // namespace

std::vector<engine::ContentProblem> CheckLevels(engine::ResourceStore& store) {
  std::vector<engine::ContentProblem> problems;
  GameScene scene = ReadGameScene(store);
  const auto* config = dynamic_cast<const LevelsConfig*>(store.TryLoad(kConfigPath));
  if (!config) {
    // A missing config is a problem only for a scene that has a LevelManager to use it.
    if (scene.manager) {
      problems.push_back({store.FileOf(kConfigPath).string(), "",
                          "missing or refused, and scene " + scene.name + " has a LevelManager"});
    }
    return problems;
  }
  if (config->Main().empty()) {
    // An empty Tutorial list is fine, but AtSequencePosition throws for positions past the
    // tutorials when Main is empty.
    problems.push_back({store.FileOf(kConfigPath).string(), "/fields/Main", "needs at least one level"});
  }
  CheckList(config->Tutorial(), "Tutorial", scene, store, problems);
  CheckList(config->Main(), "Main", scene, store, problems);
  return problems;
}

}  // namespace game
