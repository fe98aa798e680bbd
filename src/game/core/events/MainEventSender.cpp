/*
 * Lets authored content raise a bus event: the key is a declared field, and `Send`, registered by
 * name, raises it without a payload.
 */
#include "game/core/events/MainEventSender.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(MainEventSender, engine::Component);

void MainEventSender::DeclareFields(engine::FieldList<MainEventSender>& fields) {
  fields.Add("_event", &MainEventSender::_event).Method("Send", &MainEventSender::Send);
}

void MainEventSender::Send() { EventManager::Invoke(_event); }

}  // namespace game
