/*
 * Connects a bus key to authored callbacks: enabling subscribes, and disabling disposes the
 * subscription.
 */
#include "game/core/events/MainEventListener.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(MainEventListener, engine::Component);

void MainEventListener::DeclareFields(engine::FieldList<MainEventListener>& fields) {
  fields.Add("_event", &MainEventListener::_event).Add("_callback", &MainEventListener::_callback);
}

void MainEventListener::OnEnable() {
  // A lambda's handler equals only its own copies, so `_disposal` keeps the token needed to remove
  // it.
  AddTo(EventManager::Add(_event, Handler<>(this, [this] { _callback.Invoke(); })), _disposal);
}

}  // namespace game
