#include "game/meta/quests/QuestsSectionRefill.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "game/meta/quests/QuestManager.h"

namespace game {

QuestsSectionRefill::QuestsSectionRefill(const engine::WallClock& clock, std::string timerKey, QuestsTypeInfo info)
    : _clock(clock),
      _timer(clock, std::move(timerKey), static_cast<std::uint32_t>(std::max(info.RefusedTimeSeconds, 0))),
      _info(std::move(info)) {}

bool QuestsSectionRefill::RequestToResetQuests() {
  if (!_timer.IsTimeOut()) return false;
  // Reset first: the removals and gifts below raise AnyQuestDataChanged, which brings the
  // sections back here, and they must find the period running.
  _timer.ResetTimerToNow();
  for (const QuestData& record : ActiveQuests()) QuestManager::RemoveQuest(record);

  std::size_t count = static_cast<std::size_t>(std::max(_info.AddedQuestCount, 0));
  if (count > _info.Quests.size()) {
    spdlog::warn("массив квестов меньше чем количество добавляемых квестов");
    count = _info.Quests.size();
  }
  std::vector<engine::Handle<Quest>> pool = _info.Quests;
  for (std::size_t n = pool.size(); n >= 2; --n) {
    std::swap(pool[n - 1], pool[static_cast<std::size_t>(engine::GameRandom().Range(0, static_cast<int>(n)))]);
  }
  // A quest the game cannot follow is skipped (GiveQuest says why); the next one stands in.
  std::size_t given = 0;
  for (std::size_t i = 0; i < pool.size() && given < count; ++i) {
    if (Quest* quest = pool[i].Get(); quest && QuestManager::GiveQuest(*quest, _clock)) ++given;
  }
  return true;
}

std::vector<QuestData> QuestsSectionRefill::ActiveQuests() const {
  std::vector<QuestData> section;
  for (const QuestData& record : QuestManager::QuestsData()) {
    if (_info.InPool(record.Scriptable())) section.push_back(record);
  }
  return section;
}

}  // namespace game
