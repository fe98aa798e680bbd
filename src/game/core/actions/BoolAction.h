#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Fire(flag) fires `_enabledAction` for true, `_disabledAction` for false,
/// and keeps the flag. Plain Fire is ActionBase's.
class BoolAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<BoolAction>& fields);

  using ActionBase::Fire;
  void Fire(bool flag);
  bool LastFlag() const { return _lastFlag; }

 private:
  engine::Handle<ActionBase> _enabledAction;
  engine::Handle<ActionBase> _disabledAction;
  bool _lastFlag = false;
};

}  // namespace game
