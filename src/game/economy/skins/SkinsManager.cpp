/*
 * Holds the skins record in memory and passes every change through SetData, which updates the
 * cached copy and the save together. Data fills the cache on first use, from the save or from the
 * configured start slot, and the other readers build on it. Changing methods copy the record, edit
 * the copy and hand it to SetData. A selection is announced after it is stored, so listeners that
 * read the manager see the new slot.
 */
#include "game/economy/skins/SkinsManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

#include "game/economy/skins/SkinsConfig.h"
#include "game/persistence/LoadRecord.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

// A function-local static is built on first call, so the cache does not depend on the
// initialization order of other files. Empty means that the record has not been read yet.
std::optional<SkinsSaveData>& Cache() {
  static std::optional<SkinsSaveData> data;
  return data;
}

}  // namespace

void to_json(nlohmann::json& json, const SkinsSaveData& data) {
  json = nlohmann::json{{"NextItemProgress", data.NextItemProgress}, {"SelectedIndex", data.SelectedIndex}};
  json["OpenedIndexes"] = data.OpenedIndexes ? nlohmann::json(*data.OpenedIndexes) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& json, SkinsSaveData& data) {
  // Starts from defaults so that nothing of the target's earlier content survives; a missing or
  // null OpenedIndexes then stays unset.
  data = SkinsSaveData{};
  if (const auto opened = json.find("OpenedIndexes"); opened != json.end() && !opened->is_null()) {
    data.OpenedIndexes = opened->get<std::vector<int>>();
  }
  // value() uses its default only when the key is absent; a key holding a value of the wrong type
  // makes it throw.
  data.NextItemProgress = json.value("NextItemProgress", 0.0f);
  data.SelectedIndex = json.value("SelectedIndex", 0);
}

SkinsConfig& SkinsManager::Config() { return SkinsConfig::Instance(); }

const SkinsManager::SaveData& SkinsManager::Data() {
  std::optional<SaveData>& cache = Cache();
  if (cache) return *cache;
  const int start = Config().UnlockFromStartIndex();
  // Serves both as the first record and as the fallback for loading. With a start slot of 2 it has
  // OpenedIndexes [2] and SelectedIndex 2.
  const SaveData fresh{.OpenedIndexes = std::vector<int>{start}, .NextItemProgress = 0, .SelectedIndex = start};
  if (!SaveSystem::HasKey(SaveDataKey)) {
    // SetData fills the same static that `cache` refers to, so the return below has a value on
    // this path too.
    SetData(fresh);
  } else {
    cache = LoadRecordOr(SaveDataKey, fresh);
  }
  return *cache;
}

void SkinsManager::SetData(const SaveData& data) {
  Cache() = data;
  SaveSystem::Save(SaveDataKey, data);
}

int SkinsManager::SelectedSkinIndex() { return Data().SelectedIndex; }

void SkinsManager::SetSelectedSkinIndex(int index) {
  // The range is tested before anything changes, so a refused index leaves the cache, the save and
  // the listeners untouched.
  if (index < 0 || index >= Config().SkinCount()) {
    throw std::out_of_range("skin slot " + std::to_string(index) + " is not in the catalogue of " +
                            std::to_string(Config().SkinCount()));
  }
  SaveData data = Data();
  data.SelectedIndex = index;
  SetData(data);
  SelectedSkinChange.Invoke(Config().GetSkin(index));
}

SkinData* SkinsManager::SelectedSkin() { return Config().GetSkin(SelectedSkinIndex()); }

SkinData* SkinsManager::TrySelectedSkin(const VisualData* visual) {
  try {
    // Only std::runtime_error is caught; std::out_of_range is a logic_error and would pass
    // through. A slot outside the catalogue raises nothing here, since GetSkin returns null for
    // it.
    return Config().GetSkin(SelectedSkinIndex(), visual);
  } catch (const std::runtime_error& error) {
    static bool reported = false;
    if (!std::exchange(reported, true)) spdlog::error("No skins: {}; the squad keeps its plain look", error.what());
    return nullptr;
  }
}

float SkinsManager::NextSkinProgress() { return Data().NextItemProgress; }

void SkinsManager::SetNextSkinProgress(float value) {
  SaveData data = Data();
  data.NextItemProgress = value;
  SetData(data);
}

bool SkinsManager::IsSkinOpen(int index) {
  const std::optional<std::vector<int>>& opened = Data().OpenedIndexes;
  return opened && std::find(opened->begin(), opened->end(), index) != opened->end();
}

bool SkinsManager::IsAllSkinOpened(int count) {
  const std::optional<std::vector<int>>& opened = Data().OpenedIndexes;
  // The list's length is the number of open slots, as OpenSkin adds no index twice. With [0, 2]
  // open, a count of 2 gives true and 3 gives false; an unset list gives false even for 0.
  return opened && static_cast<int>(opened->size()) >= count;
}

void SkinsManager::OpenSkin(int index) {
  SaveData data = Data();
  if (!data.OpenedIndexes) data.OpenedIndexes.emplace();
  if (std::find(data.OpenedIndexes->begin(), data.OpenedIndexes->end(), index) != data.OpenedIndexes->end()) return;
  data.OpenedIndexes->push_back(index);
  SetData(data);
}

std::vector<int> SkinsManager::OpenEarnedSkins() {
  std::vector<int> opened;
  const std::vector<SkinInfo>& slots = Config().UnlockedSkinsByGameProgress();
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    // Open slots are skipped before their conditions are evaluated, so the result lists only slots
    // opened by this call. Each of them is saved separately by OpenSkin.
    if (IsSkinOpen(i) || !slots[static_cast<std::size_t>(i)].IsEarnedByProgress()) continue;
    OpenSkin(i);
    opened.push_back(i);
  }
  return opened;
}

// Only the memory copy is dropped; the saved record stays, and the next Data call reads it again.
void SkinsManager::ResetForTests() { Cache().reset(); }

}  // namespace game
