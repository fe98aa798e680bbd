/*
 * Keeps the selected variant as an index into the configured cycle, held in the save and read anew
 * on each query. NextVisual works out the following place and hands over to SetSelectedVisual,
 * which checks, saves and then notifies. Because the index is what is saved, reordering the cycle
 * changes which variant an existing save means.
 */
#include "game/levels/visuals/VisualManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "game/levels/visuals/VisualConfig.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

// The first place of `value` in the cycle, or the cycle's length when it is not there.
std::size_t PlaceOf(const VisualData* value) {
  const auto& all = VisualManager::Config().AllVisualVatiantsInGame();
  const auto found =
      std::find_if(all.begin(), all.end(), [value](const engine::Handle<VisualData>& entry) { return entry.Get() == value; });
  return static_cast<std::size_t>(found - all.begin());
}

}  // namespace

VisualConfig& VisualManager::Config() { return VisualConfig::Instance(); }

VisualData* VisualManager::SelectedVisual() {
  const int saved = SaveSystem::Load(Key, -1);
  const auto& all = Config().AllVisualVatiantsInGame();
  // Tested before the range check, so a player who never chose gets the starting variant without a
  // warning.
  if (saved == -1) return Config().SelectedFromStart();
  if (saved < 0 || static_cast<std::size_t>(saved) >= all.size()) {
    // A game update that shortened the cycle must not lock the player out of the game.
    spdlog::warn("{} = {} is no place in the {} visual variants of {}; using the starting variant", Key, saved,
                 all.size(), Config().Path());
    return Config().SelectedFromStart();
  }
  return all[static_cast<std::size_t>(saved)].Get();
}

void VisualManager::SetSelectedVisual(VisualData* value) {
  const std::size_t place = PlaceOf(value);
  // Null has its own test because an empty entry in the cycle would match it in PlaceOf.
  if (!value || place == Config().AllVisualVatiantsInGame().size()) {
    throw std::invalid_argument("виузал " + (value ? value->Name() : std::string("null")) +
                                " не задан в конфигах как используемый в игре!");
  }
  // Saved before the announcement, so a listener that calls SelectedVisual already gets the new
  // variant.
  SaveSystem::Save(Key, static_cast<int>(place));
  OnChangeVisual.Invoke(value);
}

void VisualManager::NextVisual() {
  const auto& all = Config().AllVisualVatiantsInGame();
  if (all.empty()) return;
  std::size_t place = PlaceOf(SelectedVisual());
  if (place == all.size()) place = 0;
  // With three variants, place 1 leads to 2 and place 2 wraps to 0. A cycle of one selects its
  // only variant again, which is still saved and announced.
  const std::size_t next = place + 1 < all.size() ? place + 1 : 0;
  SetSelectedVisual(all[next].Get());
}

}  // namespace game
