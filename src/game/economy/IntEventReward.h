#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/IReward.h"

namespace game {

class IntEvent;

/// Raises an int event asset with the value it carries.
class IntEventReward final : public IReward {
 public:
  static void DeclareFields(engine::FieldList<IntEventReward>& fields);

  void TakeReward() override;

 private:
  engine::Handle<IntEvent> _event;
};

}  // namespace game
