#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/assetevents/VoidEvent.h"
#include "game/core/assetevents/GameEventListenerBase.h"

namespace game {

/// Forwards a VoidEvent to its callback list.
class VoidListener final : public GameEventListenerBase<Void, VoidEvent, engine::CallbackListOf<Void>> {
 public:
  static void DeclareFields(engine::FieldList<VoidListener>& fields) { DeclareListenerFields(fields); }
};

}  // namespace game
