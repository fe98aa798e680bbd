#pragma once

#include "game/core/assetevents/GameEventBase.h"
#include "game/core/events/Void.h"

namespace game {

/// An event that carries nothing.
class VoidEvent final : public GameEventBase<Void> {
 public:
  using GameEventBase::Invoke;
  void Invoke() { Invoke(Void{}); }
};

}  // namespace game
