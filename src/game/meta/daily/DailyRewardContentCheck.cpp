/*
 * Loads the daily reward's config and follows it to its calendar item, collecting the problems
 * found on the way. A missing calendar or one in the wrong mode ends the check, as its products
 * could not be read as days; otherwise each product without a reward adds a problem of its own.
 */
#include "game/meta/daily/DailyRewardContentCheck.h"

#include <string>

#include "engine/content/ResourceStore.h"
#include "game/economy/ShopItem.h"
#include "game/meta/daily/StickyFactorConfig.h"

namespace game {

std::vector<engine::ContentProblem> CheckDailyReward(engine::ResourceStore& store) {
  constexpr const char* kPath = "Configs/StickyFactorConfig";
  std::vector<engine::ContentProblem> problems;
  // A file that does not load is the file checks' to report.
  const auto* config = dynamic_cast<const StickyFactorConfig*>(store.TryLoad(kPath));
  if (!config) return problems;
  const std::string file = store.FileOf(kPath).string();
  const ShopItem* calendar = config->Rewards();
  if (!calendar) {
    problems.push_back({file, "/fields/Rewards", "no calendar: the daily reward has nothing to give"});
    return problems;
  }
  if (!calendar->IsMultiply()) {
    problems.push_back({file, "/fields/Rewards",
                        calendar->Path() + " is not in multiply mode (IsMultiply): its Products are the calendar's days"});
    return problems;
  }
  // No return is needed here: the loop below has nothing to visit.
  if (calendar->Products().empty()) {
    problems.push_back({file, "/fields/Rewards", calendar->Path() + " has no Products: the calendar has no day"});
  }
  for (std::size_t i = 0; i < calendar->Products().size(); ++i) {
    if (!calendar->Products()[i].Reward()) {
      // The path counts products from 0 and the message counts days from 1: i = 2 reads as
      // Products/2, day 3.
      problems.push_back({file, "/fields/Rewards",
                          calendar->Path() + " at /fields/Products/" + std::to_string(i) + ": day " +
                              std::to_string(i + 1) + " has no _reward"});
    }
  }
  return problems;
}

}  // namespace game
