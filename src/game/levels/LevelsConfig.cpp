/*
 * Registers the level sequence as a config class and ties its two lists to their content field
 * names.
 */
#include "game/levels/LevelsConfig.h"

#include "engine/content/ClassRegistry.h"
#include "game/levels/LevelDataBase.h"

namespace game {

SE_CLASS(LevelsConfig, ObjectConfig);

void LevelsConfig::DeclareFields(engine::FieldList<LevelsConfig>& fields) {
  fields.Add("Tutorial", &LevelsConfig::_tutorial).Add("Main", &LevelsConfig::_main);
}

}  // namespace game
