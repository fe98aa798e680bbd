#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/IReward.h"

namespace game {

class VoidEvent;

/// Raises an event asset that carries nothing.
class VoidEventReward final : public IReward {
 public:
  static void DeclareFields(engine::FieldList<VoidEventReward>& fields);

  void TakeReward() override;

 private:
  engine::Handle<VoidEvent> _event;
};

}  // namespace game
