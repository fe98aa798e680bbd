/*
 * Registers VisualData in the class registry as a kind of engine::Asset.
 */
#include "game/levels/visuals/VisualData.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(VisualData, engine::Asset);

}  // namespace game
