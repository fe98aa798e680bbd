#pragma once

#include "engine/content/Fields.h"
#include "game/core/assetevents/GameVariableBase.h"

namespace game {

/// An asset holding one int.
class IntVariable final : public GameVariableBase<int> {
 public:
  static void DeclareFields(engine::FieldList<IntVariable>& fields);
};

}  // namespace game
