/*
 * Keeps statistics of named numbers (current value, maximum, total increase and total decrease)
 * and carries them over between runs. A new value passes through Change, which fetches the record
 * from memory, the save or a fresh one, folds the value in with Record and hands the result to
 * ApplyData. ApplyData stores it in `datas` and `saveQueue`, raises DataChange and, with
 * auto-save, empties the queue at once; otherwise the queue waits for SaveAllDirty. The state sits
 * in one TrackerState, and isAutoSave may be dereferenced only after Enabled has run.
 */
#include "game/meta/tracking/VariableTracker.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/core/events/DisposeContainer.h"
#include "game/meta/tracking/AnalyticsConfig.h"
#include "game/persistence/LoadRecord.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

struct TrackerState {
  std::optional<bool> isAutoSave;
  /// The subscription to each tracked variable's change event.
  std::map<std::string, DisposeContainer> tracking;
  // Records changed since the last flush, the latest per key: five changes of one key between two
  // flushes cost one write.
  std::map<std::string, VariableData> saveQueue;
  std::map<std::string, VariableData> datas;
  /// Keys whose record in `datas` is the one in the save: binding them again writes nothing.
  std::set<std::string> saved;
};

TrackerState& State() {
  static TrackerState state;
  return state;
}

// Whether tracking is on; the first call of the run fixes IsAutoSave.
bool Enabled() {
  const AnalyticsConfig& config = AnalyticsConfig::Instance();
  // Done before the tracking switch is read, so the value is set even while tracking is off;
  // IsAutoSave relies on that.
  if (!State().isAutoSave) State().isAutoSave = config.IsAutoSave();
  return config.EnableVariableTracking();
}

std::string SaveKey(const std::string& key) { return fmt::format("{}{}", VariableTracker::PREFS_KEY, key); }

VariableData NewRecord(const std::string& key) { return VariableData{.Key = key}; }

// The record an earlier run saved; one that cannot be read counts as new.
std::optional<VariableData> LoadSaved(const std::string& key) {
  const std::string saveKey = SaveKey(key);
  if (!SaveSystem::HasKey(saveKey)) return std::nullopt;
  const VariableData fresh = NewRecord(key);
  VariableData saved = LoadRecordOr(saveKey, fresh);
  // Unreadable text has already become `fresh` in LoadRecordOr; this catches a record that reads
  // well but whose Type number names no enumerator.
  if (engine::EnumName(saved.Type).empty()) {
    ReportUnreadableRecord(fmt::format("save key '{}': field 'Type' holds {}, neither Int nor Float", saveKey,
                                       static_cast<int>(saved.Type)));
    return fresh;
  }
  return saved;
}

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The totals in 64 bits, so a long run's sums stop at the int range instead of wrapping.
void Record(VariableData& data, std::int32_t value) {
  // Must be taken before CurrentIntValue is overwritten. Going from 10 to 7 gives -3, so the added
  // total stays and the reduced total grows by 3. A new record starts at 0, so a first value of 10
  // counts as 10 added.
  const std::int64_t change = std::int64_t{value} - data.CurrentIntValue;
  data.MaxIntValue = std::max(data.MaxIntValue, value);
  data.CurrentIntValue = value;
  data.AddIntValue = Saturated(data.AddIntValue + std::max<std::int64_t>(change, 0));
  data.ReducedIntValue = Saturated(data.ReducedIntValue + std::max<std::int64_t>(-change, 0));
  data.Type = TrackingVariableType::Int;
}

// The int and float fields are separate: a key fed both kinds keeps both sets, and Type tells
// which came last.
void Record(VariableData& data, float value) {
  const float change = value - data.CurrentFloatValue;
  data.MaxFloatValue = std::max(data.MaxFloatValue, value);
  data.CurrentFloatValue = value;
  data.AddFloatValue += std::max(change, 0.0f);
  data.ReducedFloatValue += std::max(-change, 0.0f);
  data.Type = TrackingVariableType::Float;
}

// `next` gives the variable's new value from its record.
template <class Next>
void Change(const std::string& key, Next next) {
  if (!Enabled()) return;
  // Works on a copy; nothing is stored or announced until ApplyData.
  VariableData data = VariableTracker::GetDataAnyWay(key);
  Record(data, next(data));
  VariableTracker::ApplyData(key, data);
}

template <class T>
void Track(const std::string& key, T value, const Notification<T>& changeEvent) {
  if (!Enabled()) return;
  auto& tracking = State().tracking;
  if (tracking.contains(key)) throw std::invalid_argument(fmt::format("key {} already added", key));
  // The handler outlives this call, so it captures its own copy of the key. The subscription is
  // kept for EndTrack to end.
  tracking.emplace(key, changeEvent.Add(Handler<T>([key](const T& reported) { VariableTracker::UpdateValue(key, reported); })));
  VariableTracker::UpdateValue(key, value);
}

}  // namespace

bool VariableTracker::IsAutoSave() {
  Enabled();
  return *State().isAutoSave;
}

void VariableTracker::StartTrack(const std::string& key, std::int32_t value,
                                 const Notification<std::int32_t>& changeEvent) {
  Track(key, value, changeEvent);
}

void VariableTracker::StartTrack(const std::string& key, float value, const Notification<float>& changeEvent) {
  Track(key, value, changeEvent);
}

void VariableTracker::EndTrack(const std::string& key) {
  if (!Enabled()) return;
  auto& tracking = State().tracking;
  const auto entry = tracking.find(key);
  if (entry == tracking.end()) throw std::invalid_argument(fmt::format("key {} not found", key));
  // Ends the subscription; this has to come before the erase, which destroys the container.
  entry->second.Invoke();
  tracking.erase(entry);
}

void VariableTracker::UpdateValue(const std::string& key, std::int32_t value) {
  Change(key, [value](const VariableData&) { return value; });
}

void VariableTracker::UpdateValue(const std::string& key, float value) {
  Change(key, [value](const VariableData&) { return value; });
}

void VariableTracker::AddValue(const std::string& key, std::int32_t count) {
  // Clamped before Record sees it, so the totals count the change really made: 2147483640 plus 100
  // is stored as 2147483647 and adds 7.
  Change(key, [count](const VariableData& data) { return Saturated(std::int64_t{data.CurrentIntValue} + count); });
}

void VariableTracker::AddValue(const std::string& key, float count) {
  Change(key, [count](const VariableData& data) { return data.CurrentFloatValue + count; });
}

void VariableTracker::BindKey(const std::string& key) {
  if (!Enabled()) return;
  // Every enabled damageable binds its key: a record already saved as it stands is only
  // announced, or each enemy taken from a pool would write the save.
  if (State().saved.count(key) && !State().saveQueue.count(key)) {
    DataChange.Invoke(State().datas.at(key));
    return;
  }
  // A record loaded from an earlier run is not in `saved` yet, so its first bind writes it once
  // even if nothing changed.
  ApplyData(key, GetDataAnyWay(key));
}

// A miss is not remembered, so asking for an unknown key leaves no entry in Datas, unlike
// GetDataAnyWay.
std::optional<VariableData> VariableTracker::TryGetData(const std::string& key) {
  if (!Enabled()) return std::nullopt;
  auto& datas = State().datas;
  if (const auto known = datas.find(key); known != datas.end()) return known->second;
  std::optional<VariableData> saved = LoadSaved(key);
  // An unreadable record is kept here as a new one, so later reads find it in memory and do not
  // log the warning again.
  if (saved) datas.emplace(key, *saved);
  return saved;
}

VariableData VariableTracker::GetDataAnyWay(const std::string& key) {
  if (!Enabled()) return {};
  auto& datas = State().datas;
  if (const auto known = datas.find(key); known != datas.end()) return known->second;
  const VariableData data = LoadSaved(key).value_or(NewRecord(key));
  // Enters `datas` but not `saveQueue`: reading a key alone never writes the save.
  datas.emplace(key, data);
  return data;
}

void VariableTracker::ApplyData(const std::string& key, const VariableData& data) {
  if (!Enabled()) return;
  // Both maps are updated before DataChange is raised, so a handler that asks for this key gets
  // the new record.
  State().saveQueue.insert_or_assign(key, data);
  State().datas.insert_or_assign(key, data);
  DataChange.Invoke(data);
  if (*State().isAutoSave) SaveAllDirty();
}

void VariableTracker::SaveAllDirty() {
  if (!Enabled()) return;
  auto& queue = State().saveQueue;
  for (const auto& [key, data] : queue) {
    SaveSystem::Save(SaveKey(key), data);
    State().saved.insert(key);
  }
  // Cleared only after the whole loop: if a save throws, the queue stays complete and the next
  // flush writes it again.
  queue.clear();
}

const std::map<std::string, VariableData>& VariableTracker::Datas() { return State().datas; }

void VariableTracker::SetDatas(std::map<std::string, VariableData> datas) {
  State().datas = std::move(datas);
  // The new records may differ from the stored ones, so the next BindKey of each key must write
  // again. Nothing is saved or announced here.
  State().saved.clear();
}

void VariableTracker::ResetForTests() {
  // Ended before the state is replaced, or the old handlers would go on recording into the new
  // state.
  for (auto& [key, subscription] : State().tracking) subscription.Invoke();
  State() = TrackerState{};
}

}  // namespace game
