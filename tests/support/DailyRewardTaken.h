#pragma once

#include <chrono>

#include "game/meta/daily/DailyReward.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/persistence/SaveSystem.h"

namespace test {

// On the open save, today's daily reward as collected at `now` (by default a moment ago by the
// machine's clock), so that the start popup opens alone, without the daily reward's popup over it.
inline void TakeTodaysDailyReward(std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) {
  game::SaveSystem::Save(game::DailyReward::PREFS_CAN_EARN_KEY, 0);
  game::SaveSystem::Save(game::DailyReward::PREFS_TIMER_KEY,
                         game::RealTimeTimer::SaveData{game::RealTimeTimer::ToTicks(now)});
}

}  // namespace test
