#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "game/economy/unlocks/IUnlockable.h"

namespace game {

/// The record an UnlockableItem saves. Outside the class: clang decides once,
/// while the class is still incomplete, that a nested struct with member
/// initializers cannot be default-constructed, and the JSON reader needs it.
struct UnlockableSaveData {
  bool IsUnlocked = false;
  bool IsRewardEarned = false;
  bool operator==(const UnlockableSaveData&) const = default;
};

/// An unlockable thing whose two flags (unlocked, reward taken) are saved as a
/// record under its saving key. The record is written the first time the flags
/// are read, so the from-start flags matter only for a fresh save.
class UnlockableItem : public IUnlockable {
 public:
  using SaveData = UnlockableSaveData;

  /// `unlockConditions` belong to the item's owner (a shop item's authored
  /// list), which outlives the item; empty when there are none.
  UnlockableItem(std::string savingKey, std::span<const std::unique_ptr<IUnlockCondition>> unlockConditions,
                 bool isUnlockFromStart, bool isEarnedFromStart, std::function<void()> earnRewardCallback);

  std::span<const std::unique_ptr<IUnlockCondition>> UnlockConditions() const override { return _unlockConditions; }
  bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
  void SetIsUnlockFromStart(bool value) override { _isUnlockFromStart = value; }
  bool TryUnlock() override;
  void ForceUnlock() override;
  bool IsUnlocked() override { return Data().IsUnlocked; }
  bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
  void SetIsEarnedFromStart(bool value) override { _isEarnedFromStart = value; }
  void ForceEarnReward() override;
  bool TryEarnReward() override;
  bool IsEarnedReward() override { return Data().IsRewardEarned; }

  const std::string& SavingKey() const { return _savingKey; }
  /// The saved flags, read once and then kept; a fresh save gets the
  /// from-start flags, saved at once.
  const SaveData& Data();
  /// Keeps and saves `data` at once.
  void SetData(const SaveData& data);

 private:
  std::string _savingKey;
  std::span<const std::unique_ptr<IUnlockCondition>> _unlockConditions;
  bool _isUnlockFromStart;
  bool _isEarnedFromStart;
  std::function<void()> _earnRewardCallback;
  std::optional<SaveData> _data;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UnlockableSaveData, IsUnlocked, IsRewardEarned)

}  // namespace game
