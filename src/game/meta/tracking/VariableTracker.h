#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/events/Notification.h"
#include "game/meta/tracking/VariableData.h"

namespace game {

/// Running statistics of named game variables (levels passed, enemies killed,
/// currency amounts) for quests and unlock conditions to read. Each record is
/// saved under PREFS_KEY + its key and continues from there in the next run;
/// nothing leaves the device. Every operation does nothing, and readers get
/// nothing, while AnalyticsConfig turns tracking off. Main thread only.
class VariableTracker {
 public:
  VariableTracker() = delete;

  static constexpr std::string_view PREFS_KEY = "Analytics.";

  /// Raised with the record after every change of any record.
  static inline const Notification<VariableData> DataChange;

  /// Whether each change is saved at once; fixed from AnalyticsConfig when the
  /// tracker is first used.
  static bool IsAutoSave();

  /// Records `value` now and every value `changeEvent` raises from now on,
  /// until EndTrack. std::invalid_argument "key <key> already added" when the
  /// key is tracked already; that tracking stays.
  static void StartTrack(const std::string& key, std::int32_t value, const Notification<std::int32_t>& changeEvent);
  static void StartTrack(const std::string& key, float value, const Notification<float>& changeEvent);
  /// Stops recording what the change event raises. std::invalid_argument
  /// "key <key> not found" when the key is not tracked.
  static void EndTrack(const std::string& key);

  /// The variable's new value.
  static void UpdateValue(const std::string& key, std::int32_t value);
  static void UpdateValue(const std::string& key, float value);
  /// A change of the variable by `count`; a negative count adds to the reduced
  /// total as a new lower value does.
  static void AddValue(const std::string& key, std::int32_t count);
  static void AddValue(const std::string& key, float count);
  /// Makes sure the key has a record, and saves it.
  static void BindKey(const std::string& key);

  /// A copy of the key's record, loaded from the save if this run has not
  /// used it yet; empty when there is none.
  static std::optional<VariableData> TryGetData(const std::string& key);
  /// The key's record: this run's, the saved one, or a new all-zero int record.
  static VariableData GetDataAnyWay(const std::string& key);
  /// Makes `data` the key's record, raises DataChange and, with auto-save, saves it.
  static void ApplyData(const std::string& key, const VariableData& data);
  /// Saves every record changed since the last save.
  static void SaveAllDirty();

  /// Every record loaded or created in this run.
  static const std::map<std::string, VariableData>& Datas();
  static void SetDatas(std::map<std::string, VariableData> datas);

  /// Forgets this run's records and trackings, as a new run of the game would.
  static void ResetForTests();
};

}  // namespace game
