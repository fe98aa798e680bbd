/*
 * Subscribes one handler per record on the no-argument channel at enabling and collects the tokens
 * in _dispose, which OnDisable empties.
 */
#include "game/core/events/CompositeCustomVoidListener.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(CompositeCustomVoidListener, engine::Component);

void CompositeCustomVoidListener::EventRecord::DeclareFields(engine::FieldList<EventRecord>& fields) {
  fields.Add("eventName", &EventRecord::eventName).Add("callback", &EventRecord::callback);
}

void CompositeCustomVoidListener::DeclareFields(engine::FieldList<CompositeCustomVoidListener>& fields) {
  fields.Add("_events", &CompositeCustomVoidListener::_events);
}

void CompositeCustomVoidListener::OnEnable() {
  for (std::size_t i = 0; i < _events.size(); ++i) {
    // The lambda keeps the index and looks the record up at each raise, so it survives a
    // reallocation of _events, but the list must not shrink while subscribed.
    AddTo(EventManager::Add(_events[i].eventName, Handler<>(this, [this, i] { _events[i].callback.Invoke(); })),
          _dispose);
  }
}

}  // namespace game
