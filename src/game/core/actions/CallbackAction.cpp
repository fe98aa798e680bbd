/*
 * Calls the stored function, and goes to ThrowNotSet when it is empty.
 */
#include "game/core/actions/CallbackAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(CallbackAction, ActionBase);

void CallbackAction::Fire() {
  if (!_callback) ThrowNotSet(*this, "_callback");
  _callback();
}

}  // namespace game
