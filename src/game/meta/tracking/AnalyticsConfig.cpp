/*
 * Names the two tracking switches for content; the first drops its member's underscore, the second
 * keeps it.
 */
#include "game/meta/tracking/AnalyticsConfig.h"

namespace game {

SE_CLASS(AnalyticsConfig, ObjectConfig);

void AnalyticsConfig::DeclareFields(engine::FieldList<AnalyticsConfig>& fields) {
  fields.Add("EnableVariableTracking", &AnalyticsConfig::_enableVariableTracking)
      .Add("_isAutoSave", &AnalyticsConfig::_isAutoSave);
}

}  // namespace game
