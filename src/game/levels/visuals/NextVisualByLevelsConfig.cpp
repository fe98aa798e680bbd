/*
 * Registers the config class and binds the number of levels per visual variant to its content
 * field.
 */
#include "game/levels/visuals/NextVisualByLevelsConfig.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(NextVisualByLevelsConfig, ObjectConfig);

void NextVisualByLevelsConfig::DeclareFields(engine::FieldList<NextVisualByLevelsConfig>& fields) {
  fields.Add("LevelsCountForNewVisual", &NextVisualByLevelsConfig::LevelsCountForNewVisual);
}

}  // namespace game
