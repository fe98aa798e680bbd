#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires `_shiftAction` while a shift key is held, else `_standardAction`.
class ShiftSplitterAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<ShiftSplitterAction>& fields);

  void Fire() override;

 private:
  engine::Handle<ActionBase> _shiftAction;
  engine::Handle<ActionBase> _standardAction;
};

}  // namespace game
