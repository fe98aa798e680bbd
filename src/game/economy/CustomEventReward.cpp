/*
 * Taking the reward raises the event named by the _eventName content field, so its effect depends
 * on who listens.
 */
#include "game/economy/CustomEventReward.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(CustomEventReward, IReward);

void CustomEventReward::DeclareFields(engine::FieldList<CustomEventReward>& fields) {
  fields.Add("_eventName", &CustomEventReward::_eventName);
}

void CustomEventReward::TakeReward() { EventManager::Invoke(_eventName); }

}  // namespace game
