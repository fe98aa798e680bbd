/*
 * Fires a list of triggers set in content by calling FireAction directly, which skips the
 * conditions of any physical triggers in it.
 */
#include "game/core/triggers/TriggerGroup.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"
#include "game/core/triggers/MonoTrigger.h"

namespace game {

SE_CLASS(TriggerGroup, engine::Component);

void TriggerGroup::DeclareFields(engine::FieldList<TriggerGroup>& fields) {
  fields.Add("_triggers", &TriggerGroup::_triggers).Method("FireAll", &TriggerGroup::FireAll);
}

void TriggerGroup::FireAll() {
  // Each entry is resolved just before it fires; the list is not checked up front.
  for (std::size_t i = 0; i < _triggers.size(); ++i) RequiredAt(_triggers, i, *this, "_triggers").FireAction();
}

}  // namespace game
