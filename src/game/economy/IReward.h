#pragma once

namespace game {

/// Something the player is granted: coins, a chest of rewards, an event, an upgrade level.
/// A value chosen per use in content.
class IReward {
 public:
  virtual ~IReward() = default;
  virtual void TakeReward() = 0;

 protected:
  IReward() = default;
  IReward(const IReward&) = default;
  IReward& operator=(const IReward&) = default;
};

}  // namespace game
