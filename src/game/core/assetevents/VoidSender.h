#pragma once

#include "game/core/assetevents/GameEventSender.h"
#include "game/core/assetevents/VoidEvent.h"

namespace game {

/// Raises a VoidEvent; Send() is the form callback lists call.
class VoidSender final : public GameEventSender<Void, VoidEvent> {
 public:
  static void DeclareFields(engine::FieldList<VoidSender>& fields);

  using GameEventSender::Send;
  void Send() { Send(Void{}); }
};

}  // namespace game
