/*
 * Grants the listed rewards one by one in list order and skips empty entries; an entry may itself
 * be a chest.
 */
#include "game/economy/ChestReward.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ChestReward, IReward);

void ChestReward::DeclareFields(engine::FieldList<ChestReward>& fields) { fields.Add("Rewards", &ChestReward::Rewards); }

void ChestReward::TakeReward() {
  for (const auto& reward : Rewards) {
    if (reward) reward->TakeReward();
  }
}

}  // namespace game
