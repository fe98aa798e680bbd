/*
 * Routes a bool to one of two actions and exposes that overload by name.
 */
#include "game/core/actions/BoolAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(BoolAction, ActionBase);

void BoolAction::DeclareFields(engine::FieldList<BoolAction>& fields) {
  // Fire is overloaded here, so the cast is what selects the bool version.
  fields.Add("_enabledAction", &BoolAction::_enabledAction)
      .Add("_disabledAction", &BoolAction::_disabledAction)
      .Method("Fire", static_cast<void (BoolAction::*)(bool)>(&BoolAction::Fire));
}

void BoolAction::Fire(bool flag) {
  if (flag) {
    Required(_enabledAction, *this, "_enabledAction").Fire();
  } else {
    Required(_disabledAction, *this, "_disabledAction").Fire();
  }
  // Reached only when the action returned normally; an exception leaves the previous flag.
  _lastFlag = flag;
}

}  // namespace game
