/*
 * Picks the visual variant from the number of levels reached, cycling through the configured list.
 * The choice is made at Start, and OnLevelLoaded is subscribed to LevelLoaded while enabled. It
 * follows the saved count, not the level on screen, so stepping back to an earlier level does not
 * alter the result.
 */
#include "game/levels/visuals/NextVisualByLevelsCount.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "game/levels/LevelManager.h"
#include "game/levels/visuals/NextVisualByLevelsConfig.h"
#include "game/levels/visuals/VisualConfig.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(NextVisualByLevelsCount, engine::Component);

// With 3 variants of 10 levels each, 23 levels give 23 / 10 = 2, the third variant, and 30 give 3
// % 3 = 0, the first again.
VisualData* NextVisualByLevelsCount::VisualFor(int levelsPassed) {
  const auto& all = VisualManager::Config().AllVisualVatiantsInGame();
  if (all.empty()) return nullptr;
  const NextVisualByLevelsConfig& config = NextVisualByLevelsConfig::Instance();
  int perVisual = config.LevelsCountForNewVisual;
  if (perVisual < 1) {
    // validate refuses it; a game that meets one anyway keeps its first variant.
    spdlog::warn("{}: LevelsCountForNewVisual is {}, below 1; the visual variant does not change", config.Path(),
                 perVisual);
    // Any count below 1073741824 divided by this is 0, which picks the first variant.
    perVisual = 1 << 30;
  }
  const int n = (levelsPassed < 0 ? 0 : levelsPassed) / perVisual;
  return all[static_cast<std::size_t>(n) % all.size()].Get();
}

void NextVisualByLevelsCount::SelectVisual() {
  // An empty list or entry gives null and leaves the present selection in place.
  if (VisualData* visual = VisualFor(LevelManager::LastOpenedLevelIndex())) VisualManager::SetSelectedVisual(visual);
}

void NextVisualByLevelsCount::Start() { SelectVisual(); }

void NextVisualByLevelsCount::OnEnable() {
  (void)LevelManager::LevelLoaded.Add(this, &NextVisualByLevelsCount::OnLevelLoaded);
}

void NextVisualByLevelsCount::OnDisable() {
  LevelManager::LevelLoaded.Remove(this, &NextVisualByLevelsCount::OnLevelLoaded);
}

}  // namespace game
