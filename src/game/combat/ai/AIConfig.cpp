/*
 * Binds the tuning values to their content names; the dispose time is held in whole milliseconds,
 * so 1500 reads back as 1.5 seconds.
 */
#include "game/combat/ai/AIConfig.h"

namespace game {

SE_CLASS(AIConfig, ObjectConfig);

void AIConfig::DeclareFields(engine::FieldList<AIConfig>& fields) {
  fields.Add("_corpseTime", &AIConfig::_corpseTime)
      .Add("_minVelocity", &AIConfig::_minVelocity)
      .Add("_disposeYPoint", &AIConfig::_disposeYPoint)
      .Add("_disposeTimeInMilisecond", &AIConfig::_disposeTimeInMilisecond);
}

}  // namespace game
