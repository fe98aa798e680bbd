/*
 * Accepts a missing price or a Free one, so ShowIn keeps its authored content visible.
 */
#include "game/ui/economic/FreePriceVisualizer.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/Free.h"

namespace game {

SE_CLASS(FreePriceVisualizer, PriceVisualizerBase);

bool FreePriceVisualizer::CanShowPrice(IPrice* price) const { return !price || dynamic_cast<Free*>(price); }

}  // namespace game
