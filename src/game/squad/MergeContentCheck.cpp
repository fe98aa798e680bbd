/*
 * Compares the merge configuration with the characters it names and gathers the problems in one
 * pass instead of stopping at the first, each with its file and a pointer to the field at fault.
 * It changes nothing and only reports. An empty result can also mean that the configuration did
 * not load as a MergeConfig.
 */
#include "game/squad/MergeContentCheck.h"

#include <string>

#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "game/squad/MergeConfig.h"
#include "game/squad/SquadJoiner.h"

namespace game {

std::vector<engine::ContentProblem> CheckMergeLevels(engine::ResourceStore& store) {
  constexpr const char* kPath = "Configs/MergeConfig";
  std::vector<engine::ContentProblem> problems;
  // A file that does not load is the file checks' to report.
  const auto* config = dynamic_cast<const MergeConfig*>(store.TryLoad(kPath));
  if (!config) return problems;
  const std::string file = store.FileOf(kPath).string();
  if (config->Levels.empty()) {
    problems.push_back({file, "/fields/Levels", "no merge level: the squad has no character to start with"});
  }
  for (std::size_t i = 0; i < config->Levels.size(); ++i) {
    const MergeConfig::Level& level = config->Levels[i];
    const std::string pointer = "/fields/Levels/" + std::to_string(i);
    // The last entry is exempt because nothing follows it: of three levels, only 0 and 1 are
    // checked.
    if (i + 1 < config->Levels.size() && level.CountsForNextLevel < 1) {
      problems.push_back({file, pointer + "/CountsForNextLevel", "below 1: this level could never merge"});
    }
    const engine::Template* character = level.Prefab.Get();
    if (!character) continue;  // a required field: loading has refused it already
    const auto* joiner = character->Root().GetComponent<SquadJoiner>();
    if (!joiner) {
      // Ends the checks for this entry, since without a joiner there is no LevelIndex to compare.
      problems.push_back({file, pointer + "/Prefab", character->Path() + " has no SquadJoiner on its root object"});
    } else if (joiner->LevelIndex() != static_cast<int>(i)) {
      // A character whose LevelIndex is 2, listed second, is reported at /fields/Levels/1/Prefab.
      problems.push_back({file, pointer + "/Prefab",
                          character->Path() + " is a character of merge level " + std::to_string(joiner->LevelIndex()) +
                              ", listed as level " + std::to_string(i)});
    }
  }
  return problems;
}

}  // namespace game
