/*
 * Gives triggers an action set in content and a FireAction that content can also bind by name.
 */
#include "game/core/triggers/MonoTrigger.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/ActionBase.h"

namespace game {

SE_CLASS(MonoTrigger, engine::Component);

// A pure virtual destructor still needs a body, since derived destructors call it.
MonoTrigger::~MonoTrigger() = default;

void MonoTrigger::DeclareFields(engine::FieldList<MonoTrigger>& fields) {
  fields.Add("Action", &MonoTrigger::Action).Method("FireAction", &MonoTrigger::FireAction);
}

void MonoTrigger::FireAction() {
  if (Action) Action->Fire();
}

}  // namespace game
