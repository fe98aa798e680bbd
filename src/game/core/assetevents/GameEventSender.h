/*
 * Base for components that raise an event asset: Send passes the item to the asset, which calls
 * its listeners before returning.
 */
#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/actions/Required.h"
#include "game/core/assetevents/IGameEventSender.h"

namespace game {

/// Raises an event asset (of class Event, carrying a T).
template <class T, class Event>
class GameEventSender : public engine::Component, public IGameEventSender<T> {
 public:
  // Throws when no event is set, where a listener without one stays idle.
  void Send(T item) override { Required(_event, *this, "_event").Invoke(item); }

 protected:
  // Derived classes call this from DeclareFields, as _event is private.
  template <class Self>
  static void DeclareSenderFields(engine::FieldList<Self>& fields) {
    fields.Add("_event", &GameEventSender::_event);
  }

 private:
  engine::Handle<Event> _event;
};

}  // namespace game
