/*
 * Lists the quest settings that content can fill: both sections, the tick interval and the asset
 * folder; the refill timer keys stay constants in code.
 */
#include "game/meta/quests/QuestsConfig.h"

namespace game {

SE_CLASS(QuestsConfig, ObjectConfig);

void QuestsConfig::DeclareFields(engine::FieldList<QuestsConfig>& fields) {
  fields.Add("DailyQuests", &QuestsConfig::DailyQuests)
      .Add("WeeklyQuests", &QuestsConfig::WeeklyQuests)
      .Add("UpdateQuestsTime", &QuestsConfig::UpdateQuestsTime)
      .Add("ScriptablesResourcesPath", &QuestsConfig::ScriptablesResourcesPath);
}

}  // namespace game
