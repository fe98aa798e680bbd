#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/events/CustomEventListener.h"
#include "game/core/events/Void.h"

namespace game {

/// Hears `_eventName` on the typed Void channel.
/// Only typed Void raises reach it; CustomVoidSender raises the no-argument channel.
class CustomVoidListener final : public CustomEventListener<Void, engine::CallbackListOf<Void>> {
 public:
  static void DeclareFields(engine::FieldList<CustomVoidListener>& fields) { DeclareListenerFields(fields); }
};

}  // namespace game
