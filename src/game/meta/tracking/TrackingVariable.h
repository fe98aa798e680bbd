#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/meta/tracking/VariableData.h"

namespace game {

/// A tracked variable named inside an asset (a quest's measure, an unlock condition).
struct TrackingVariable {
  std::string Key;

  /// The variable's record, made and saved now if it has none yet; all zero
  /// while tracking is off.
  VariableData GetData() const;

  static void DeclareFields(engine::FieldList<TrackingVariable>& fields);
};

}  // namespace game
