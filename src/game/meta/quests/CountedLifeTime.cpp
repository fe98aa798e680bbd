/*
 * Derives elapsed and remaining ticks and a progress ratio from a record's StartTime and Time,
 * which subclasses supply and advance.
 */
#include "game/meta/quests/CountedLifeTime.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "game/meta/quests/QuestData.h"

namespace game {

SE_CLASS(CountedLifeTime, ILifeTime);

void CountedLifeTime::DeclareFields(engine::FieldList<CountedLifeTime>& fields) {
  fields.Add("Seconds", &CountedLifeTime::Seconds);
}

float CountedLifeTime::Progress(const QuestData& record) const {
  // A lifetime of no seconds is over as soon as it starts.
  if (SecondsInTicks() == 0) return 1;
  // Half of an 86400 s lifetime is 432000000000 / 864000000000 = 0.5.
  return static_cast<float>(static_cast<double>(ElapsedTicks(record)) / static_cast<double>(SecondsInTicks()));
}

std::uint64_t CountedLifeTime::ElapsedTicks(const QuestData& record) const {
  // Unsigned subtraction would otherwise wrap to a huge elapsed time.
  return record.Time > record.StartTime ? record.Time - record.StartTime : 0;
}

std::uint64_t CountedLifeTime::SecondsInTicks() const {
  // Widened before multiplying: 86400 s is 864000000000 ticks, too many for 32 bits.
  return static_cast<std::uint64_t>(std::max(Seconds, 0)) * kTicksPerSecond;
}

std::uint64_t CountedLifeTime::RemainingTicks(const QuestData& record) const {
  // Capped, as an overrun lifetime would wrap below zero.
  return SecondsInTicks() - std::min(ElapsedTicks(record), SecondsInTicks());
}

}  // namespace game
