/*
 * Registers the bool sender, exposes its sending methods by name and raises the event on the typed
 * bool channel.
 */
#include "game/core/events/CustomBoolSender.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(CustomBoolSender, engine::Component);

void CustomBoolSender::DeclareFields(engine::FieldList<CustomBoolSender>& fields) {
  // Both overloads share the name "Send"; the casts are needed because the address of an
  // overloaded method is ambiguous by itself.
  fields.Add("_eventName", &CustomBoolSender::_eventName)
      .Method("Send", static_cast<void (CustomBoolSender::*)(bool)>(&CustomBoolSender::Send))
      .Method("Send", static_cast<void (CustomBoolSender::*)()>(&CustomBoolSender::Send));
}

void CustomBoolSender::Send(bool flag) { EventManager::Invoke<bool>(_eventName, flag); }

}  // namespace game
