#pragma once

#include <memory>
#include <span>

#include "game/economy/unlocks/IUnlockCondition.h"

namespace game {

/// A thing that starts locked (or unlocked, as authored), unlocks once all its
/// conditions hold or when forced, and then pays out a one-time unlock reward.
/// Nothing relocks it.
class IUnlockable {
 public:
  virtual ~IUnlockable() = default;

  virtual std::span<const std::unique_ptr<IUnlockCondition>> UnlockConditions() const = 0;
  virtual bool IsUnlockFromStart() const = 0;
  virtual void SetIsUnlockFromStart(bool value) = 0;
  /// Unlocks when every condition holds; false, and nothing saved, at the first that does not.
  virtual bool TryUnlock() = 0;
  virtual void ForceUnlock() = 0;
  virtual bool IsUnlocked() = 0;
  virtual bool IsEarnedFromStart() const = 0;
  virtual void SetIsEarnedFromStart(bool value) = 0;
  /// Pays out the unlock reward and marks it taken, whether unlocked or not.
  virtual void ForceEarnReward() = 0;
  /// Pays out the reward of an unlocked item once; false when locked or already taken.
  virtual bool TryEarnReward() = 0;
  virtual bool IsEarnedReward() = 0;
};

}  // namespace game
