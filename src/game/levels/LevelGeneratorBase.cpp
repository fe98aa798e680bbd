/*
 * Registers the generator base that concrete generators name as their parent.
 */
#include "game/levels/LevelGeneratorBase.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(LevelGeneratorBase, engine::Component);

}  // namespace game
