/*
 * Keeps an item's unlocked and reward flags in memory and in the save. Reads go through Data,
 * which fills the cached record on first use, and writes go through SetData, which updates cache
 * and save together. The Try methods check their conditions and then call the Force methods, which
 * check nothing.
 */
#include "game/economy/unlocks/UnlockableItem.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/persistence/LoadRecord.h"
#include "game/persistence/SaveSystem.h"

namespace game {

UnlockableItem::UnlockableItem(std::string savingKey,
                               std::span<const std::unique_ptr<IUnlockCondition>> unlockConditions,
                               bool isUnlockFromStart, bool isEarnedFromStart,
                               std::function<void()> earnRewardCallback)
    : _savingKey(std::move(savingKey)),
      _unlockConditions(unlockConditions),
      _isUnlockFromStart(isUnlockFromStart),
      _isEarnedFromStart(isEarnedFromStart),
      _earnRewardCallback(std::move(earnRewardCallback)) {}

bool UnlockableItem::TryUnlock() {
  // Every condition must match, so an empty list unlocks at once.
  for (std::size_t i = 0; i < _unlockConditions.size(); ++i) {
    const IUnlockCondition* condition = _unlockConditions[i].get();
    // An authored list with a hole is a content slip; saying so beats unlocking on it.
    if (!condition) throw std::logic_error(fmt::format("unlock condition {} of '{}' is not set", i, _savingKey));
    if (!condition->IsMatch()) return false;
  }
  ForceUnlock();
  return true;
}

// The reward flag is carried over, because SetData replaces the whole record.
void UnlockableItem::ForceUnlock() { SetData({.IsUnlocked = true, .IsRewardEarned = Data().IsRewardEarned}); }

void UnlockableItem::ForceEarnReward() {
  const SaveData read = Data();
  // The reward is given before the flag is saved, so a callback that throws leaves it unearned.
  // Calling this again runs the callback again; TryEarnReward is the guarded way.
  if (_earnRewardCallback) _earnRewardCallback();
  SetData({.IsUnlocked = read.IsUnlocked, .IsRewardEarned = true});
}

bool UnlockableItem::TryEarnReward() {
  if (IsEarnedReward() || !IsUnlocked()) return false;
  ForceEarnReward();
  return true;
}

const UnlockableItem::SaveData& UnlockableItem::Data() {
  if (_data) return *_data;
  const SaveData fromStart{.IsUnlocked = _isUnlockFromStart, .IsRewardEarned = _isEarnedFromStart};
  if (SaveSystem::HasKey(_savingKey)) {
    _data = LoadRecordOr(_savingKey, fromStart);
  } else {
    // SetData also fills _data, which the return below dereferences. SetData must not call Data
    // itself, or a fresh save would recurse.
    SetData(fromStart);
  }
  return *_data;
}

void UnlockableItem::SetData(const SaveData& data) {
  _data = data;
  SaveSystem::Save(_savingKey, data);
}

}  // namespace game
