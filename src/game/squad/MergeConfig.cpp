/*
 * Binds the merge levels to their content fields: loading refuses a level without a Prefab, while
 * an empty list is left for CheckMergeLevels to report.
 */
#include "game/squad/MergeConfig.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"

namespace game {

SE_CLASS(MergeConfig, ObjectConfig);

void MergeConfig::Level::DeclareFields(engine::FieldList<Level>& fields) {
  fields.AddRequired("Prefab", &Level::Prefab).Add("CountsForNextLevel", &Level::CountsForNextLevel);
}

void MergeConfig::DeclareFields(engine::FieldList<MergeConfig>& fields) { fields.Add("Levels", &MergeConfig::Levels); }

}  // namespace game
