#pragma once

#include "engine/content/Fields.h"
#include "game/meta/quests/CountedLifeTime.h"

namespace game {

/// A lifetime that counts only the time the game runs and ticks quests, in whole seconds; the
/// fraction of a tick is carried into the next one.
class InGameTime final : public CountedLifeTime {
 public:
  static void DeclareFields(engine::FieldList<InGameTime>& fields);

  /// 0: the count starts with the quest.
  std::uint64_t InitStartTime(const engine::WallClock& clock) const override;
  void Tick(QuestData& record, float seconds, const engine::WallClock& clock) const override;
};

}  // namespace game
