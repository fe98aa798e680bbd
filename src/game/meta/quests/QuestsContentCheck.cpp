/*
 * Checks each pool quest of the daily and weekly sections and collects what is wrong with it.
 * CheckQuests loads the config and runs CheckSection once per section, both appending to one list.
 * An untracked variable is reported against the quest's own file, a misplaced quest against the
 * config file that names it.
 */
#include "game/meta/quests/QuestsContentCheck.h"

#include <string>

#include <fmt/format.h>

#include "engine/content/ResourceStore.h"
#include "game/economy/AssetName.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/quests/QuestsConfig.h"
#include "game/meta/tracking/TrackableKeys.h"

namespace game {
namespace {

void CheckSection(engine::ResourceStore& store, const QuestsConfig& config, const std::string& configFile,
                  const char* section, const QuestsTypeInfo& info, std::vector<engine::ContentProblem>& problems) {
  // The index counts null entries too, so "/fields/DailyQuests/Quests/2" points at the third entry
  // as the config lists it.
  for (std::size_t i = 0; i < info.Quests.size(); ++i) {
    const Quest* quest = info.Quests[i].Get();
    if (!quest) continue;  // a null entry is no quest to follow; refills skip it
    const std::string& key = quest->AttachedVariable.Key;
    // This test and the next are independent: one quest can yield both problems, and a quest in
    // both pools has its variable reported twice.
    if (!TrackableKeys::IsTracked(key)) {
      problems.push_back({store.FileOf(quest->Path()).string(), "/fields/AttachedVariable/Key",
                          fmt::format("'{}' is not a variable the game tracks (it tracks: {})", key,
                                      fmt::join(TrackableKeys::All(), ", "))});
    }
    // The path must be exactly folder, slash, asset name. With the folder "Quests", a quest whose
    // AssetName is Win passes as "Quests/Win", while "Quests/Daily/Win" is reported.
    if (quest->Path() != config.ScriptablesResourcesPath + "/" + AssetName(*quest)) {
      problems.push_back({configFile, fmt::format("/fields/{}/Quests/{}", section, i),
                          fmt::format("{} lies outside {}: once given and saved, it could not be found again",
                                      quest->Path(), config.ScriptablesResourcesPath)});
    }
  }
}

}  // namespace

std::vector<engine::ContentProblem> CheckQuests(engine::ResourceStore& store) {
  constexpr const char* kPath = "Configs/QuestsConfig";
  std::vector<engine::ContentProblem> problems;
  // A file that does not load is the file checks' to report.
  const auto* config = dynamic_cast<const QuestsConfig*>(store.TryLoad(kPath));
  // Taken for a failed load and for an object of another class; the empty list then means that no
  // quest was looked at.
  if (!config) return problems;
  const std::string file = store.FileOf(kPath).string();
  CheckSection(store, *config, file, "DailyQuests", config->DailyQuests, problems);
  CheckSection(store, *config, file, "WeeklyQuests", config->WeeklyQuests, problems);
  return problems;
}

}  // namespace game
