/*
 * Registers the class and its callback list, so content can fill in what Fire invokes.
 */
#include "game/core/actions/SendCallbackListAction.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(SendCallbackListAction, ActionBase);

void SendCallbackListAction::DeclareFields(engine::FieldList<SendCallbackListAction>& fields) {
  fields.Add("_onFire", &SendCallbackListAction::_onFire);
}

}  // namespace game
