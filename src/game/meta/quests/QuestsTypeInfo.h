#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace game {

class Quest;

/// One section of quests (daily or weekly): its pool and how often it is drawn afresh.
struct QuestsTypeInfo {
  std::vector<engine::Handle<Quest>> Quests;
  /// The refill period.
  int RefusedTimeSeconds = 86400;
  /// Quests drawn from the pool at each refill.
  int AddedQuestCount = 0;

  bool InPool(const Quest* quest) const;

  static void DeclareFields(engine::FieldList<QuestsTypeInfo>& fields);
};

}  // namespace game
