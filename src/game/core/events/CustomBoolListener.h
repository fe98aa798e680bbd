#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/events/CustomEventListener.h"

namespace game {

/// Hears `_eventName` on the typed bool channel.
class CustomBoolListener final : public CustomEventListener<bool, engine::CallbackListOf<bool>> {
 public:
  static void DeclareFields(engine::FieldList<CustomBoolListener>& fields) { DeclareListenerFields(fields); }
};

}  // namespace game
