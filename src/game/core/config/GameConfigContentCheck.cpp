/*
 * Checks that the GameConfig asset loads and that both scene names in it exist, returning what it
 * finds as a list instead of throwing for a bad asset. An unusable asset ends the check with a
 * single problem; otherwise each unknown scene adds one, so the result holds at most two.
 */
#include "game/core/config/GameConfigContentCheck.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "game/core/config/GameConfig.h"

namespace game {
namespace {

constexpr const char* kGameConfigPath = "Configs/GameConfig";

}  // namespace

std::vector<engine::ContentProblem> CheckGameConfig(engine::ResourceStore& store) {
  std::vector<engine::ContentProblem> problems;
  const std::string file = store.FileOf(kGameConfigPath).string();
  // The cast also yields null for an asset of another class, so that case is reported like a
  // failed load.
  const auto* config = dynamic_cast<const GameConfig*>(store.TryLoad(kGameConfigPath));
  if (!config) {
    problems.push_back({file, "", "missing or refused, and the program reads it at its start"});
    return problems;
  }
  const std::vector<std::string> scenes = engine::FileSceneSource(store).SceneNames();
  const SceneNames& names = config->SceneNames();
  for (const auto& [field, scene] : {std::pair{"Loader", names.Loader}, std::pair{"Game", names.Game}}) {
    if (std::find(scenes.begin(), scenes.end(), scene) != scenes.end()) continue;
    // The path points at the exact entry: an unknown game scene is reported at
    // /fields/SceneNames/Game.
    problems.push_back({file, fmt::format("/fields/SceneNames/{}", field),
                        fmt::format("names the scene '{}', which is not among the scenes ({})", scene,
                                    fmt::join(scenes, ", "))});
  }
  return problems;
}

}  // namespace game
