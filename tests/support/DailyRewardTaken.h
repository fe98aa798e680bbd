#pragma once

#include <chrono>

#include "game/meta/daily/DailyReward.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/persistence/SaveSystem.h"

namespace test {

// On the open save, today's daily reward as collected a moment ago by the machine's clock, so
// that the start popup opens alone, without the daily reward's popup over it.
inline void TakeTodaysDailyReward() {
  game::SaveSystem::Save(game::DailyReward::PREFS_CAN_EARN_KEY, 0);
  game::SaveSystem::Save(game::DailyReward::PREFS_TIMER_KEY,
                         game::RealTimeTimer::SaveData{game::RealTimeTimer::ToTicks(std::chrono::system_clock::now())});
}

}  // namespace test
