#pragma once

#include <cstdint>

#include "engine/content/Fields.h"
#include "game/meta/quests/ILifeTime.h"

namespace engine {
class WallClock;
}

namespace game {

/// A lifetime of Seconds, counted in 100 ns ticks between the record's StartTime and its
/// Time at the last tick.
class CountedLifeTime : public ILifeTime {
 public:
  static constexpr std::uint64_t kTicksPerSecond = 10'000'000;

  static void DeclareFields(engine::FieldList<CountedLifeTime>& fields);

  float Progress(const QuestData& record) const override;
  /// The reading StartTime and Time begin at when the quest is issued.
  virtual std::uint64_t InitStartTime(const engine::WallClock& clock) const = 0;
  /// Moves the record's Time on by a quest tick of `seconds`.
  virtual void Tick(QuestData& record, float seconds, const engine::WallClock& clock) const = 0;

  /// Zero while Time lies before StartTime (the device clock was turned back): a lifetime
  /// never counts backwards.
  std::uint64_t ElapsedTicks(const QuestData& record) const;
  std::uint64_t SecondsInTicks() const;
  /// Between zero and the whole lifetime.
  std::uint64_t RemainingTicks(const QuestData& record) const;

  int Seconds = 86400;
};

}  // namespace game
