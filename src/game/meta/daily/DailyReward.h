#pragma once

#include <chrono>
#include <cstddef>

#include "engine/core/Object.h"
#include "game/meta/daily/RealTimeTimer.h"

namespace engine {
class WallClock;
}

namespace game {

class IReward;
class ShopItem;
class StickyFactorConfig;

/// The daily reward's rules over its three saved values: whether a reward can be collected,
/// the day period's timer, and how many days of the calendar are collected. A check that finds
/// the period over allows one collection and starts the next period; rewards left uncollected
/// do not pile up. Day i's collection grants the calendar's entry i; after the last day the
/// calendar starts again at day 1.
class DailyReward {
 public:
  static constexpr const char* PREFS_TIMER_KEY = "Meta.Daily.Timer";
  static constexpr const char* PREFS_CAN_EARN_KEY = "Meta.Daily.CanTake";
  static constexpr const char* PREFS_LAST_EARN_COUNT_KEY = "Meta.Daily.LEarnCount";

  /// With the shipped StickyFactorConfig.
  explicit DailyReward(const engine::WallClock& clock);
  DailyReward(const engine::WallClock& clock, const StickyFactorConfig& config);

  /// The re-arm check, then whether a reward can be collected. False without a calendar.
  bool CanShow();
  /// If the period is over: a reward can be collected again, the period starts anew and a
  /// finished calendar goes back to its first day.
  void RequestToResetBlocker();

  bool CanEarn() const;
  void SetCanEarn(bool value);

  /// Collects the day's reward; false (and nothing changes) when none can be collected now.
  bool EarnReward();

  /// Days of the calendar, one per product of the reward item; 0 without a usable item.
  std::size_t CalendarSize() const;
  /// The reward of day `index` (from 0); null outside the calendar.
  IReward* DayReward(std::size_t index) const;
  /// Days collected in the current run of the calendar.
  int CollectedDays() const;
  /// The day the next collection grants (from 0).
  std::size_t DayToCollect() const;
  /// Until the period ends: 0 when it is over.
  std::chrono::milliseconds RemainingTime();

 private:
  ShopItem* Calendar() const;

  // Reads as empty once its store lets go of it (content reloaded): no calendar then.
  engine::Handle<const StickyFactorConfig> _config;
  RealTimeTimer _timer;
};

}  // namespace game
