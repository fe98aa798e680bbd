/*
 * Turns the granting of a reward into the raising of an event asset, and does nothing if the
 * handle no longer resolves to one.
 */
#include "game/economy/VoidEventReward.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/assetevents/VoidEvent.h"

namespace game {

SE_CLASS(VoidEventReward, IReward);

void VoidEventReward::DeclareFields(engine::FieldList<VoidEventReward>& fields) {
  fields.AddRequired("_event", &VoidEventReward::_event);
}

void VoidEventReward::TakeReward() {
  if (VoidEvent* event = _event.Get()) event->Invoke();
}

}  // namespace game
