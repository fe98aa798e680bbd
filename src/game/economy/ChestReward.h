#pragma once

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "game/economy/IReward.h"

namespace game {

/// Several rewards granted together, in order.
class ChestReward final : public IReward {
 public:
  static void DeclareFields(engine::FieldList<ChestReward>& fields);

  void TakeReward() override;

  std::vector<std::unique_ptr<IReward>> Rewards;
};

}  // namespace game
