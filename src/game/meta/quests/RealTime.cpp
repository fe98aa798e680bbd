/*
 * Supplies wall-clock time, in RealTimeTimer's ticks, as a quest's start and current time.
 */
#include "game/meta/quests/RealTime.h"

#include "engine/content/ClassRegistry.h"
#include "engine/platform/WallClock.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/meta/quests/QuestData.h"

namespace game {

SE_CLASS(RealTime, CountedLifeTime);

void RealTime::DeclareFields(engine::FieldList<RealTime>& /*fields*/) {}

std::uint64_t RealTime::InitStartTime(const engine::WallClock& clock) const {
  return static_cast<std::uint64_t>(RealTimeTimer::ToTicks(clock.Now()));
}

// Overwrites the stored time instead of adding to it, so the first tick after an hour's pause
// catches up the whole hour.
void RealTime::Tick(QuestData& record, float /*seconds*/, const engine::WallClock& clock) const {
  record.Time = InitStartTime(clock);
}

}  // namespace game
