#pragma once

#include <string>
#include <vector>

#include "game/meta/daily/RealTimeTimer.h"
#include "game/meta/quests/QuestData.h"
#include "game/meta/quests/QuestsTypeInfo.h"

namespace engine {
class WallClock;
}

namespace game {

/// One quest section's refill: once its period has run out, its active quests go and a fresh
/// random set is drawn from its pool. The quests popup's sections and the quests updater each
/// run it; the saved timer makes it happen once per period whoever runs it first.
class QuestsSectionRefill {
 public:
  QuestsSectionRefill(const engine::WallClock& clock, std::string timerKey, QuestsTypeInfo info);

  /// Refills when the period has run out; true then.
  bool RequestToResetQuests();
  /// Copies of the active records whose quest is in this section's pool, in list order.
  std::vector<QuestData> ActiveQuests() const;

  RealTimeTimer& Timer() { return _timer; }
  const QuestsTypeInfo& Info() const { return _info; }

 private:
  const engine::WallClock& _clock;
  RealTimeTimer _timer;
  QuestsTypeInfo _info;
};

}  // namespace game
