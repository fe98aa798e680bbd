#pragma once

#include <string_view>
#include <vector>

#include "game/core/events/Notification.h"
#include "game/meta/quests/QuestData.h"

namespace engine {
class WallClock;
}

namespace game {

class Quest;

/// An active quest and its place in the list, as the list stood when the event was raised.
struct IndexedQuest {
  QuestData Record;
  int Index = 0;
};

/// The active quests, saved as "Quests.Count" records under "Quests." + index and loaded on
/// first access. Main thread only.
class QuestManager {
 public:
  QuestManager() = delete;

  static constexpr std::string_view QUESTS_COUNT_KEY = "Quests.Count";
  static constexpr std::string_view QUESTS_KEY = "Quests.";

  /// A quest's lifetime ended; it is gone without reward.
  static inline const Notification<IndexedQuest> CompletionTimeOut;
  static inline const Notification<QuestData> QuestReceived;
  /// A quest was claimed or dropped by its section's refill.
  static inline const Notification<IndexedQuest> QuestRemoved;
  /// Anything changed; raised by every tick.
  static inline const Notification<> AnyQuestDataChanged;

  /// Save after each tick and removal.
  static inline bool IsAutoSave = true;

  static std::vector<QuestData>& QuestsData();

  /// Issues `quest` from now, measured from its variable's record now. A quest whose variable
  /// the game does not track could never progress: it is skipped with a logged reason and
  /// false.
  static bool GiveQuest(Quest& quest, const engine::WallClock& clock);
  /// Counts every lifetime on by `seconds` and drops the quests whose lifetime ended.
  static void Tick(float seconds, const engine::WallClock& clock);
  /// Drops the record (one of QuestsData()); nothing for a record not in the list.
  static void RemoveQuest(const QuestData& record);
  /// Claims the record's quest: a completed quest pays its reward once and is removed; true
  /// then. Anything else does nothing.
  static bool TakeReward(const QuestData& record);

  static void SaveQuestsData();
  /// Reads the saved list again. A record whose quest asset is gone, or whose variable is no
  /// longer tracked, is left out with a logged reason.
  static void LoadQuests();

  /// Forgets the list, as a new run of the game would.
  static void ResetForTests();
};

}  // namespace game
