/*
 * Alternates between two actions, with the state kept in this component; the first Fire goes to
 * _enabledAction.
 */
#include "game/core/actions/ToggleAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(ToggleAction, ActionBase);

void ToggleAction::DeclareFields(engine::FieldList<ToggleAction>& fields) {
  fields.Add("_enabledAction", &ToggleAction::_enabledAction).Add("_disabledAction", &ToggleAction::_disabledAction);
}

void ToggleAction::Fire() {
  bool wasToggled = _isToggled;
  // Flipped before firing, so an action that reads IsToggled or fires this one again sees the new
  // state.
  _isToggled = !_isToggled;
  if (wasToggled) {
    Required(_disabledAction, *this, "_disabledAction").Fire();
  } else {
    Required(_enabledAction, *this, "_enabledAction").Fire();
  }
}

}  // namespace game
