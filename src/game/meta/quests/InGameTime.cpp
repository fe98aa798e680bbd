/*
 * Advances a quest's Time by whole seconds of ticking and keeps the fraction in TimeCarry.
 */
#include "game/meta/quests/InGameTime.h"

#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "game/meta/quests/QuestData.h"

namespace game {

SE_CLASS(InGameTime, CountedLifeTime);

void InGameTime::DeclareFields(engine::FieldList<InGameTime>& /*fields*/) {}

std::uint64_t InGameTime::InitStartTime(const engine::WallClock& /*clock*/) const { return 0; }

void InGameTime::Tick(QuestData& record, float seconds, const engine::WallClock& /*clock*/) const {
  // With 0.5 carried, a tick of 0.75 makes 1.25: one second is counted and 0.25 carried on.
  record.TimeCarry += seconds;
  const float whole = std::floor(record.TimeCarry);
  record.TimeCarry -= whole;
  if (whole > 0) record.Time += static_cast<std::uint64_t>(whole) * kTicksPerSecond;
}

}  // namespace game
