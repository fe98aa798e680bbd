#include "game/ui/economic/PriceVisualizerBase.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(PriceVisualizerBase, UiElement);

}  // namespace game
