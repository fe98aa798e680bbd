#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/economy/IReward.h"

namespace game {

/// Raises a named event on the bus's no-argument channel.
class CustomEventReward final : public IReward {
 public:
  static void DeclareFields(engine::FieldList<CustomEventReward>& fields);

  void TakeReward() override;

 private:
  std::string _eventName;
};

}  // namespace game
