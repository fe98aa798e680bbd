#pragma once

#include "engine/content/Fields.h"
#include "game/core/assetevents/GameVariableBase.h"

namespace game {

/// An asset holding one float.
class FloatVariable final : public GameVariableBase<float> {
 public:
  static void DeclareFields(engine::FieldList<FloatVariable>& fields);
};

}  // namespace game
