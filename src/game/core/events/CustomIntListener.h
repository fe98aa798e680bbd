#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/events/CustomEventListener.h"

namespace game {

/// Hears `_eventName` on the typed int channel.
class CustomIntListener final : public CustomEventListener<int, engine::CallbackListOf<int>> {
 public:
  static void DeclareFields(engine::FieldList<CustomIntListener>& fields) { DeclareListenerFields(fields); }
};

}  // namespace game
