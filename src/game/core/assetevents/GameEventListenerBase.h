#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/assetevents/IGameEventListener.h"

namespace game {

/// Forwards an event asset (of class Event, carrying a T) to a callback list
/// (Response) while enabled.
template <class T, class Event, class Response>
class GameEventListenerBase : public engine::Component, public IGameEventListener<T> {
 public:
  void OnEventInvoked(T item) override { _eventResponse.Invoke(item); }

 protected:
  template <class Self>
  static void DeclareListenerFields(engine::FieldList<Self>& fields) {
    fields.Add("_gameEvent", &GameEventListenerBase::_gameEvent)
        .Add("_eventResponse", &GameEventListenerBase::_eventResponse);
  }

  void OnEnable() override {
    if (_gameEvent) _gameEvent->RegisterListener(this);
  }
  void OnDisable() override {
    if (_gameEvent) _gameEvent->UnregisterListener(this);
  }

 private:
  engine::Handle<Event> _gameEvent;
  Response _eventResponse;
};

}  // namespace game
