#include "game/persistence/StoreSavingType.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <type_traits>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(StoreSavingType, ISavingType);

namespace {

// The entry naming the key registered in slot {}.
constexpr char INDEX_HOLDER_KEY[] = "ss.{}";
// Prefix of the entry holding a key's slot; the blank belongs to the format.
constexpr std::string_view KEY_HOLDER_INDEX = "ss i.";

std::string IndexHolderKey(std::int32_t slot) {
  return fmt::format(INDEX_HOLDER_KEY, slot);
}

std::string KeyHolderIndex(std::string_view key) {
  return fmt::format("{}{}", KEY_HOLDER_INDEX, key);
}

// The index's own entries: "ss.keysCount", "ss.<slot>" and "ss i.<key>".
bool IsIndexKey(std::string_view key) {
  if (key == StoreSavingType::NUMBERS_COUNTER_KEY || key.starts_with(KEY_HOLDER_INDEX)) return true;
  constexpr std::string_view kSlotPrefix = "ss.";
  if (!key.starts_with(kSlotPrefix) || key.size() == kSlotPrefix.size()) return false;
  return std::all_of(key.begin() + kSlotPrefix.size(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void RefuseIndexKey(std::string_view key) {
  if (IsIndexKey(key)) {
    throw SaveKeyError(fmt::format("save key '{}' belongs to the save index and cannot be written or deleted", key));
  }
}

// The whole text as a T in the "C" number format, never the process locale.
// Only finite numbers: standard libraries disagree on reading "inf" and "nan".
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  T value{};
  in >> std::noskipws >> value;
  if (in.fail() || in.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> StoreSavingType::_counts;

StoreSavingType::StoreSavingType() : StoreSavingType(engine::PlatformStore()) {}

StoreSavingType::StoreSavingType(engine::KeyValueStore& store) : _store(store) {}

engine::WriteResult StoreSavingType::SaveInt(std::string_view key, std::int32_t value) {
  return SaveIndexed(key, engine::KeyValueStore::Batch().SetInt(key, value));
}

engine::WriteResult StoreSavingType::SaveFloat(std::string_view key, float value) {
  return SaveIndexed(key, engine::KeyValueStore::Batch().SetFloat(key, value));
}

engine::WriteResult StoreSavingType::SaveString(std::string_view key, std::string_view value) {
  return SaveIndexed(key, engine::KeyValueStore::Batch().SetString(key, value));
}

engine::WriteResult StoreSavingType::SaveRecordText(std::string_view key, std::string_view json) {
  return SaveString(key, json);
}

std::int32_t StoreSavingType::LoadInt(std::string_view key, std::int32_t defaultValue) const {
  return _store.GetInt(key, defaultValue);
}

float StoreSavingType::LoadFloat(std::string_view key, float defaultValue) const {
  return _store.GetFloat(key, defaultValue);
}

std::string StoreSavingType::LoadString(std::string_view key, std::string_view defaultValue) const {
  return _store.GetString(key, defaultValue);
}

std::string StoreSavingType::LoadRecordText(std::string_view key) const {
  return _store.GetString(key);
}

bool StoreSavingType::HasKey(std::string_view key) const {
  return _store.HasKey(key);
}

engine::WriteResult StoreSavingType::DeleteKey(std::string_view key) {
  RefuseIndexKey(key);
  return _store.Apply(engine::KeyValueStore::Batch().DeleteKey(key).SetInt(KeyHolderIndex(key), -1));
}

engine::WriteResult StoreSavingType::DeleteAll() {
  // The stored count went with everything else; a stale cached one would hand
  // out slots after a gap of missing entries.
  _counts = 0;
  return _store.DeleteAll();
}

std::string StoreSavingType::LoadRaw(std::string_view key) const {
  // The store cannot say which type a key holds: two reads with different
  // defaults tell a stored -1 from a missing or differently typed value.
  if (const std::int32_t a = _store.GetInt(key, -1); a != -1) return fmt::to_string(a);
  if (const std::int32_t b = _store.GetInt(key, -2); b != -2) return fmt::to_string(b);
  if (const float c = _store.GetFloat(key, -1.0f); c != -1.0f) return fmt::to_string(c);
  if (const float d = _store.GetFloat(key, -2.0f); d != -2.0f) return fmt::to_string(d);
  return _store.GetString(key);
}

engine::WriteResult StoreSavingType::SaveRaw(std::string_view key, std::string_view value) {
  RefuseIndexKey(key);
  if (const auto number = ParseWhole<std::int32_t>(value)) return _store.SetInt(key, *number);
  if (const auto real = ParseWhole<float>(value)) return _store.SetFloat(key, *real);
  return _store.SetString(key, value);
}

KeySequence StoreSavingType::GetAllKeys() const {
  return KeySequence([this, slot = std::int32_t{0}]() mutable -> std::optional<std::string> {
    while (slot < Count()) {
      const std::string holder = IndexHolderKey(slot++);
      // A run stopped between writing the count and the slot leaves it unnamed.
      if (!_store.HasKey(holder)) continue;
      std::string key = _store.GetString(holder);
      if (_store.GetInt(KeyHolderIndex(key)) >= 0) return key;
    }
    return std::nullopt;
  });
}

void StoreSavingType::ResetCachedCountForTests() {
  _counts.reset();
}

engine::WriteResult StoreSavingType::SaveIndexed(std::string_view key, engine::KeyValueStore::Batch& value) {
  RefuseIndexKey(key);
  const std::string index = KeyHolderIndex(key);
  if (!_store.HasKey(index)) {
    const std::int32_t count = Count() + 1;
    _counts = count;
    value.SetInt(NUMBERS_COUNTER_KEY, count).SetInt(index, count - 1).SetString(IndexHolderKey(count - 1), key);
  }
  return _store.Apply(value);
}

std::int32_t StoreSavingType::Count() const {
  if (!_counts) {
    _counts = _store.GetInt(NUMBERS_COUNTER_KEY);
    RepairIndex();
  }
  return *_counts;
}

// Older builds wrote a key's index entries one by one: a run stopped between
// them, or two copies of the game sharing a store, left keys whose slot does
// not name them, and which therefore were never listed.
void StoreSavingType::RepairIndex() const {
  for (const std::string& holder : _store.KeysWithPrefix(KEY_HOLDER_INDEX)) {
    const std::int32_t slot = _store.GetInt(holder, -1);
    if (slot < 0) continue;  // deleted
    const std::string key = holder.substr(KEY_HOLDER_INDEX.size());
    const std::string slotName = IndexHolderKey(slot);
    engine::KeyValueStore::Batch repair;
    if (!_store.HasKey(slotName)) {
      repair.SetString(slotName, key);
      if (slot >= *_counts) _counts = slot + 1;
    } else if (_store.GetString(slotName) != key) {
      // The slot went to another key: this one gets a slot of its own.
      const std::int32_t count = *_counts + 1;
      _counts = count;
      repair.SetInt(holder, count - 1).SetString(IndexHolderKey(count - 1), key);
    } else if (slot >= *_counts) {
      _counts = slot + 1;
    } else {
      continue;
    }
    repair.SetInt(NUMBERS_COUNTER_KEY, *_counts);
    spdlog::warn("save index: key '{}' had lost its slot's name; repaired", key);
    _store.Apply(repair);
  }
}

}  // namespace game
