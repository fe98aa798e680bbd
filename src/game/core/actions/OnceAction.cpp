/*
 * Passes the first Fire on and ignores later ones.
 */
#include "game/core/actions/OnceAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(OnceAction, ActionBase);

void OnceAction::DeclareFields(engine::FieldList<OnceAction>& fields) { fields.Add("_action", &OnceAction::_action); }

void OnceAction::Fire() {
  if (_isUsed) return;
  // Set before firing, so an action that leads back here returns at once.
  _isUsed = true;
  Required(_action, *this, "_action").Fire();
}

}  // namespace game
