#pragma once

#include "engine/content/Fields.h"
#include "game/core/config/ObjectConfigOf.h"

namespace game {

/// How many levels each visual variant lasts before the next one of the cycle comes.
class NextVisualByLevelsConfig final : public ObjectConfigOf<NextVisualByLevelsConfig> {
 public:
  static void DeclareFields(engine::FieldList<NextVisualByLevelsConfig>& fields);

  int LevelsCountForNewVisual = 10;
};

}  // namespace game
