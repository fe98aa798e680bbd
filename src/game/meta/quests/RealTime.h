#pragma once

#include "engine/content/Fields.h"
#include "game/meta/quests/CountedLifeTime.h"

namespace game {

/// A lifetime on the wall clock: it runs on while the game is closed.
class RealTime final : public CountedLifeTime {
 public:
  static void DeclareFields(engine::FieldList<RealTime>& fields);

  std::uint64_t InitStartTime(const engine::WallClock& clock) const override;
  /// Time becomes the clock's reading; the tick's length does not matter.
  void Tick(QuestData& record, float seconds, const engine::WallClock& clock) const override;
};

}  // namespace game
