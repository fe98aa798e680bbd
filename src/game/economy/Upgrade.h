#pragma once

#include "game/economy/IReward.h"

namespace game {

/// The value of one upgrade level (squad size, damage, health). Granting it does nothing: what
/// counts is which level is current, which gameplay reads through an UpgradeContainer. Each
/// ladder entry is an object of its own, told apart by identity, so it is not copied.
class Upgrade : public IReward {
 public:
  Upgrade() = default;
  Upgrade(const Upgrade&) = delete;
  Upgrade& operator=(const Upgrade&) = delete;

  void TakeReward() override {}
};

}  // namespace game
