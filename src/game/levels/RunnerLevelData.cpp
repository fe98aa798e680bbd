/*
 * Registers the runner level class as a kind of LevelDataBase.
 */
#include "game/levels/RunnerLevelData.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(RunnerLevelData, LevelDataBase);

}  // namespace game
