#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Flips IsToggled on each Fire: fires `_enabledAction` when it turns on,
/// `_disabledAction` when it turns off.
class ToggleAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<ToggleAction>& fields);

  bool IsToggled() const { return _isToggled; }
  void Fire() override;

 private:
  bool _isToggled = false;
  engine::Handle<ActionBase> _enabledAction;
  engine::Handle<ActionBase> _disabledAction;
};

}  // namespace game
