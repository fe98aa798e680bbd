/*
 * Taking the reward invokes the referenced event asset, which supplies its own value; without an
 * event nothing happens.
 */
#include "game/economy/IntEventReward.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/assetevents/IntEvent.h"

namespace game {

SE_CLASS(IntEventReward, IReward);

void IntEventReward::DeclareFields(engine::FieldList<IntEventReward>& fields) {
  fields.AddRequired("_event", &IntEventReward::_event);
}

void IntEventReward::TakeReward() {
  if (IntEvent* event = _event.Get()) event->Invoke();
}

}  // namespace game
