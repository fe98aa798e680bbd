/*
 * Keeps a ladder of upgrades and a current level in the component's own fields. A level change
 * goes through StoreUpgradeIndex, then listeners get the upgrade that CurrentUpgrade resolves from
 * the stored index.
 */
#include "game/economy/MonoUpgrades.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "game/economy/UpgradeIndex.h"

namespace game {

SE_CLASS(MonoUpgrades, engine::Component);

void MonoUpgrades::DeclareFields(engine::FieldList<MonoUpgrades>& fields) {
  fields.Add("_currentUpgradeIndex", &MonoUpgrades::_currentUpgradeIndex)
      .Add("Upgrades", &MonoUpgrades::_upgrades)
      .Add("IsLoopedUpgrades", &MonoUpgrades::_isLoopedUpgrades);
}

const std::vector<Upgrade*>& MonoUpgrades::Upgrades() {
  _view.clear();
  for (const auto& upgrade : _upgrades) _view.push_back(upgrade.get());
  return _view;
}

void MonoUpgrades::SetCurrentUpgradeIndex(int value) {
  // On 4 rungs, 7 is stored as 3 when not looped, and 3 is stored as 0 when looped.
  _currentUpgradeIndex = StoreUpgradeIndex(value, static_cast<int>(_upgrades.size()), _isLoopedUpgrades);
  if (Upgrade* upgrade = CurrentUpgrade()) _upgraded.Invoke(upgrade);
}

// The authored starting level may lie beyond the ladder; it reads as the nearest rung.
Upgrade* MonoUpgrades::CurrentUpgrade() {
  // With no rungs the upper bound below would be -1, which std::clamp does not allow.
  if (_upgrades.empty()) return nullptr;
  return _upgrades[std::clamp(_currentUpgradeIndex, 0, static_cast<int>(_upgrades.size()) - 1)].get();
}

}  // namespace game
