/*
 * Declares an upgrade holder that owns its rungs and hands out raw pointers to them, with the
 * level, the looping flag and the change event beside them.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/economy/IUpgradeHolder.h"

namespace game {

/// An upgrade ladder authored on a scene object, its level kept in memory only.
class MonoUpgrades final : public engine::Component, public IUpgradeHolder {
 public:
  static void DeclareFields(engine::FieldList<MonoUpgrades>& fields);

  const std::vector<Upgrade*>& Upgrades() override;
  bool IsLoopedUpgrades() const override { return _isLoopedUpgrades; }
  void SetIsLoopedUpgrades(bool looped) override { _isLoopedUpgrades = looped; }
  // Returns the stored number unclamped: an authored 9 on three rungs reads as 9 here, while
  // CurrentUpgrade gives rung 2.
  int CurrentUpgradeIndex() const override { return _currentUpgradeIndex; }
  void SetCurrentUpgradeIndex(int value) override;
  Upgrade* CurrentUpgrade() override;
  const Notification<Upgrade*>& Upgraded() const override { return _upgraded; }

 private:
  int _currentUpgradeIndex = 0;
  std::vector<std::unique_ptr<Upgrade>> _upgrades;
  bool _isLoopedUpgrades = false;
  Notification<Upgrade*> _upgraded;
  // Refilled by each Upgrades() call, so a reference kept from an earlier call sees the new
  // contents.
  std::vector<Upgrade*> _view;
};

}  // namespace game
