#pragma once

#include "engine/content/Fields.h"
#include "game/core/assetevents/GameEventBase.h"

namespace game {

/// An event carrying an int; Invoke() sends the authored `_value`.
class IntEvent final : public GameEventBase<int> {
 public:
  static void DeclareFields(engine::FieldList<IntEvent>& fields);

  using GameEventBase::Invoke;
  void Invoke() { Invoke(_value); }

 private:
  int _value = 0;
};

}  // namespace game
