/*
 * Tells whether a quest belongs to a section's pool and lists the section's content fields.
 */
#include "game/meta/quests/QuestsTypeInfo.h"

#include <algorithm>

#include "game/meta/quests/Quest.h"

namespace game {

// Matches by object identity, not by name. Without the null test, an empty pool entry would equal
// a null quest and count as a member.
bool QuestsTypeInfo::InPool(const Quest* quest) const {
  return quest && std::any_of(Quests.begin(), Quests.end(), [quest](const engine::Handle<Quest>& q) { return q.Get() == quest; });
}

void QuestsTypeInfo::DeclareFields(engine::FieldList<QuestsTypeInfo>& fields) {
  fields.Add("Quests", &QuestsTypeInfo::Quests)
      .Add("RefusedTimeSeconds", &QuestsTypeInfo::RefusedTimeSeconds)
      .Add("AddedQuestCount", &QuestsTypeInfo::AddedQuestCount);
}

}  // namespace game
