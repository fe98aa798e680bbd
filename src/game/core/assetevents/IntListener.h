#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/assetevents/IntEvent.h"
#include "game/core/assetevents/GameEventListenerBase.h"

namespace game {

/// Forwards a IntEvent to its callback list.
class IntListener final : public GameEventListenerBase<int, IntEvent, engine::CallbackListOf<int>> {
 public:
  static void DeclareFields(engine::FieldList<IntListener>& fields) { DeclareListenerFields(fields); }
};

}  // namespace game
