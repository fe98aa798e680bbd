#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/assetevents/BoolEvent.h"
#include "game/core/assetevents/GameEventListenerBase.h"

namespace game {

/// Forwards a BoolEvent to its callback list.
class BoolListener final : public GameEventListenerBase<bool, BoolEvent, engine::CallbackListOf<bool>> {
 public:
  static void DeclareFields(engine::FieldList<BoolListener>& fields) { DeclareListenerFields(fields); }
};

}  // namespace game
