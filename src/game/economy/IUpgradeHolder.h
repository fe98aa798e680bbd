#pragma once

#include <memory>
#include <vector>

#include "game/core/events/Notification.h"
#include "game/economy/Upgrade.h"

namespace game {

template <class T>
class UpgradeContainer;

/// Holds an upgrade ladder and the level now in force (a shop item keeps it saved, a component
/// in memory). Gameplay reads it through a typed container.
class IUpgradeHolder {
 public:
  virtual ~IUpgradeHolder() = default;

  /// The ladder's values in entry order.
  virtual const std::vector<Upgrade*>& Upgrades() = 0;
  virtual bool IsLoopedUpgrades() const = 0;
  virtual void SetIsLoopedUpgrades(bool looped) = 0;
  virtual int CurrentUpgradeIndex() const = 0;
  /// Stores `value` by the ladder rule (StoreUpgradeIndex), then raises Upgraded.
  virtual void SetCurrentUpgradeIndex(int value) = 0;
  /// The value of the level in force; null for an empty ladder.
  virtual Upgrade* CurrentUpgrade() = 0;
  /// Raised with the new level's value after every change of the level.
  virtual const Notification<Upgrade*>& Upgraded() const = 0;

  /// A view of the ladder as upgrades of kind T. Throws std::runtime_error, naming the entry,
  /// when an entry is of another kind.
  template <class T>
  std::unique_ptr<UpgradeContainer<T>> GetContainer() {
    return std::make_unique<UpgradeContainer<T>>(*this);
  }
};

}  // namespace game

#include "game/economy/UpgradeContainer.h"
