/*
 * Registers the runner generator class as a kind of LevelGeneratorBase.
 */
#include "game/levels/RunnerLevelGenerator.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(RunnerLevelGenerator, LevelGeneratorBase);

}  // namespace game
