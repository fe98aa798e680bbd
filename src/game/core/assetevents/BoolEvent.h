#pragma once

#include "engine/content/Fields.h"
#include "game/core/assetevents/GameEventBase.h"

namespace game {

/// An event carrying a bool; Invoke() sends the authored `_value`.
class BoolEvent final : public GameEventBase<bool> {
 public:
  static void DeclareFields(engine::FieldList<BoolEvent>& fields);

  using GameEventBase::Invoke;
  void Invoke() { Invoke(_value); }

 private:
  bool _value = false;
};

}  // namespace game
