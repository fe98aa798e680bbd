/*
 * Offers a price to each visualizer in a list; several may accept and show it together.
 */
#include "game/ui/economic/PriceVisualizerBase.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(PriceVisualizerBase, UiElement);

void PriceVisualizerBase::ShowIn(const std::vector<engine::Handle<PriceVisualizerBase>>& visualizers, IPrice* price,
                                 bool canBuy) {
  for (const engine::Handle<PriceVisualizerBase>& handle : visualizers) {
    PriceVisualizerBase* visualizer = handle.Get();
    // Empty list entries are skipped.
    if (!visualizer) continue;
    const bool shows = visualizer->CanShowPrice(price);
    // Set both ways each time, so visualizers of the previous price disappear.
    visualizer->SetActive(shows);
    if (shows) visualizer->Show(price, canBuy);
  }
}

}  // namespace game
