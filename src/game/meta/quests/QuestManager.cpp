/*
 * Keeps the active quests in one process-wide list and mirrors it to numbered save records plus a
 * count. The list is loaded on first use through QuestsData(); after that quests enter by
 * GiveQuest and leave by expiring in Tick, by RemoveQuest or by a claim in TakeReward. A change
 * goes to the list first, then to the save (outside GiveQuest only with IsAutoSave), then to the
 * events, so handlers see it finished. Records get a RunId on entry, by which a caller's copy is
 * matched to its place in the list.
 */
#include "game/meta/quests/QuestManager.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "game/meta/quests/CountedLifeTime.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/tracking/TrackableKeys.h"
#include "game/persistence/LoadRecord.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

struct ManagerState {
  // Empty until the first load; an empty vector inside means loaded with no quests.
  std::optional<std::vector<QuestData>> quests;
  std::vector<IndexedQuest> expired;
  std::uint64_t lastRunId = 0;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

std::string RecordKey(std::size_t index) { return fmt::format("{}{}", QuestManager::QUESTS_KEY, index); }

// Why the quest cannot be followed in this game; empty when it can.
std::string WhyUnusable(const QuestData& record) {
  const Quest* quest = record.Scriptable();
  if (!quest) return fmt::format("no quest asset named '{}'", record.ScriptableName);
  if (!TrackableKeys::IsTracked(quest->AttachedVariable.Key)) {
    return fmt::format("{}: AttachedVariable '{}' is not a variable the game tracks", quest->Path(),
                       quest->AttachedVariable.Key);
  }
  return {};
}

QuestData& Append(QuestData record) {
  // Starts at 1, so a record that was never appended, with RunId 0, matches nothing in Find.
  record.RunId = ++State().lastRunId;
  return QuestManager::QuestsData().emplace_back(std::move(record));
}

// Matches by RunId rather than name, as one asset may be active more than once.
std::vector<QuestData>::iterator Find(const QuestData& record) {
  auto& quests = QuestManager::QuestsData();
  return std::find_if(quests.begin(), quests.end(), [&](const QuestData& q) { return q.RunId == record.RunId; });
}

}  // namespace

std::vector<QuestData>& QuestManager::QuestsData() {
  if (!State().quests) LoadQuests();
  return *State().quests;
}

bool QuestManager::GiveQuest(Quest& quest, const engine::WallClock& clock) {
  QuestData record;
  record.SetScriptable(quest);
  if (const std::string why = WhyUnusable(record); !why.empty()) {
    spdlog::warn("Quest not given: {}", why);
    return false;
  }
  if (const auto* counted = dynamic_cast<const CountedLifeTime*>(quest.LifeTime.get())) {
    // Equal readings make the elapsed time 0; a lifetime that is not counted leaves both at 0.
    record.StartTime = record.Time = counted->InitStartTime(clock);
  }
  record.StartData = quest.AttachedVariable.GetData();
  const QuestData& given = Append(std::move(record));
  const std::size_t count = QuestsData().size();
  SaveSystem::Save(QUESTS_COUNT_KEY, static_cast<int>(count));
  SaveSystem::Save(RecordKey(count - 1), given);
  QuestReceived.Invoke(given);
  AnyQuestDataChanged.Invoke();
  return true;
}

void QuestManager::Tick(float seconds, const engine::WallClock& clock) {
  auto& quests = QuestsData();
  auto& expired = State().expired;
  expired.clear();
  for (std::size_t i = 0; i < quests.size(); ++i) {
    QuestData& record = quests[i];
    const Quest* quest = record.Scriptable();
    // Without its asset a record neither ages nor expires, but it stays in the list.
    if (!quest) continue;
    if (const auto* counted = dynamic_cast<const CountedLifeTime*>(quest->LifeTime.get())) {
      counted->Tick(record, seconds, clock);
    }
    if (quest->LifeTime->Progress(record) >= 1) expired.push_back({record, static_cast<int>(i)});
  }
  // From the highest index down, so the indexes still to remove stay valid.
  for (auto it = expired.rbegin(); it != expired.rend(); ++it) quests.erase(quests.begin() + it->Index);
  if (IsAutoSave) SaveQuestsData();
  // Raised once the list is consistent again, as handlers may read or change it.
  for (const IndexedQuest& gone : expired) CompletionTimeOut.Invoke(gone);
  // Raised on each tick, expired quests or not, since Time may have moved.
  AnyQuestDataChanged.Invoke();
}

void QuestManager::RemoveQuest(const QuestData& record) {
  auto& quests = QuestsData();
  const auto found = Find(record);
  if (found == quests.end()) return;
  const IndexedQuest removed{*found, static_cast<int>(found - quests.begin())};
  quests.erase(found);
  if (IsAutoSave) SaveQuestsData();
  QuestRemoved.Invoke(removed);
  AnyQuestDataChanged.Invoke();
}

bool QuestManager::TakeReward(const QuestData& record) {
  const auto found = Find(record);
  if (found == QuestsData().end() || !found->IsCompleted()) return false;
  // Fetched before RemoveQuest erases the record that `found` points at. It is not null: without a
  // quest Progress() is 0, so IsCompleted() has already failed.
  Quest* quest = found->Scriptable();
  // Removed (and saved) before paying: a crash in between may cost the reward, but a claim
  // can never pay twice.
  RemoveQuest(*found);
  quest->Reward->TakeReward();
  return true;
}

void QuestManager::SaveQuestsData() {
  const auto& quests = QuestsData();
  SaveSystem::Save(QUESTS_COUNT_KEY, static_cast<int>(quests.size()));
  // Records beyond the new count are not erased here; LoadQuests stops at the count.
  for (std::size_t i = 0; i < quests.size(); ++i) SaveSystem::Save(RecordKey(i), quests[i]);
}

void QuestManager::LoadQuests() {
  const int count = std::max(LoadRecordOr(QUESTS_COUNT_KEY, 0), 0);
  // Has to exist before Append, which goes through QuestsData() and would otherwise start loading
  // again without end.
  State().quests.emplace();
  for (int i = 0; i < count; ++i) {
    const std::string key = RecordKey(static_cast<std::size_t>(i));
    // The records are saved one after another: a count past them is damage, not quests.
    if (!SaveSystem::HasKey(key)) {
      spdlog::warn("Saved {} = {}, but there is no record '{}'; the quests before it are loaded", QUESTS_COUNT_KEY,
                   count, key);
      break;
    }
    QuestData record = LoadRecordOr(key, QuestData{});
    if (const std::string why = WhyUnusable(record); !why.empty()) {
      spdlog::warn("Saved quest '{}' dropped: {}", key, why);
      // Unlike a missing record, a dropped one does not stop the load; the quests after it move up
      // one place.
      continue;
    }
    Append(std::move(record));
  }
}

// The next QuestsData() call loads from the save again, and RunIds restart at 1.
void QuestManager::ResetForTests() { State() = ManagerState{}; }

}  // namespace game
