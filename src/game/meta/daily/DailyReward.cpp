#include "game/meta/daily/DailyReward.h"

#include <algorithm>

#include "engine/platform/WallClock.h"
#include "game/economy/ShopItem.h"
#include "game/meta/daily/StickyFactorConfig.h"
#include "game/persistence/SaveSystem.h"

namespace game {

DailyReward::DailyReward(const engine::WallClock& clock) : DailyReward(clock, ObjectConfig::Require<StickyFactorConfig>()) {}

DailyReward::DailyReward(const engine::WallClock& clock, const StickyFactorConfig& config)
    : _config(&config), _timer(clock, PREFS_TIMER_KEY, config.DelayBetweenNextRewardInSeconds()) {}

ShopItem* DailyReward::Calendar() const {
  const StickyFactorConfig* config = _config.Get();
  ShopItem* item = config ? config->Rewards() : nullptr;
  return item && item->IsMultiply() ? item : nullptr;
}

std::size_t DailyReward::CalendarSize() const {
  const ShopItem* item = Calendar();
  return item ? item->Products().size() : 0;
}

IReward* DailyReward::DayReward(std::size_t index) const {
  const ShopItem* item = Calendar();
  if (!item || index >= item->Products().size()) return nullptr;
  return item->Products()[index].Reward();
}

bool DailyReward::CanShow() {
  if (CalendarSize() == 0) return false;
  RequestToResetBlocker();
  return CanEarn();
}

void DailyReward::RequestToResetBlocker() {
  if (!_timer.IsTimeOut()) return;
  SetCanEarn(true);
  _timer.ResetTimerToNow();
  if (CollectedDays() >= static_cast<int>(CalendarSize())) SaveSystem::Save(PREFS_LAST_EARN_COUNT_KEY, 0);
}

bool DailyReward::CanEarn() const { return SaveSystem::Load(PREFS_CAN_EARN_KEY, 1) == 1; }

void DailyReward::SetCanEarn(bool value) { SaveSystem::Save(PREFS_CAN_EARN_KEY, value ? 1 : 0); }

int DailyReward::CollectedDays() const { return std::max(SaveSystem::Load(PREFS_LAST_EARN_COUNT_KEY, 0), 0); }

std::size_t DailyReward::DayToCollect() const {
  const auto collected = static_cast<std::size_t>(CollectedDays());
  // A calendar shortened since reads as started again.
  return collected < CalendarSize() ? collected : 0;
}

std::chrono::milliseconds DailyReward::RemainingTime() {
  // The timer answers from the moment it last read; read it now.
  _timer.IsTimeOut();
  return _timer.RemainingTime();
}

bool DailyReward::EarnReward() {
  ShopItem* item = Calendar();
  if (!item || CalendarSize() == 0 || !CanEarn()) return false;
  const std::size_t day = DayToCollect();
  // The item sells its products in turn by an index of its own; pointing it at the day keeps
  // the reward on the calendar's day whatever that index was left at.
  item->SetMultiplyProductIndex(static_cast<int>(day));
  // Closed before paying out: a crash in between loses one reward rather than granting two.
  SetCanEarn(false);
  SaveSystem::Save(PREFS_LAST_EARN_COUNT_KEY, static_cast<int>(day) + 1);
  item->TryBuy();
  return true;
}

}  // namespace game
