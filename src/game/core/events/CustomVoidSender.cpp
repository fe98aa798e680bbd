/*
 * Registers the sender, exposes Send by name and raises the event on the no-argument channel,
 * where CompositeCustomVoidListener can hear it.
 */
#include "game/core/events/CustomVoidSender.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(CustomVoidSender, engine::Component);

void CustomVoidSender::DeclareFields(engine::FieldList<CustomVoidSender>& fields) {
  fields.Add("_eventName", &CustomVoidSender::_eventName).Method("Send", &CustomVoidSender::Send);
}

void CustomVoidSender::Send() { EventManager::Invoke(_eventName); }

}  // namespace game
