#pragma once

#include "game/core/config/ObjectConfigOf.h"

namespace game {

/// Switches of variable tracking.
class AnalyticsConfig : public ObjectConfigOf<AnalyticsConfig> {
 public:
  /// Off turns every tracker operation into nothing, and readers see all-zero records.
  bool EnableVariableTracking() const { return _enableVariableTracking; }
  /// Save each record the moment it changes.
  bool IsAutoSave() const { return _enableVariableTracking && _isAutoSave; }

  static void DeclareFields(engine::FieldList<AnalyticsConfig>& fields);

 private:
  bool _enableVariableTracking = true;
  bool _isAutoSave = true;
};

}  // namespace game
