#include "game/persistence/StoreSavingType.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <type_traits>

#include <fmt/format.h>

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

void StoreSavingType::SaveInt(std::string_view key, std::int32_t value) {
  _store.SetInt(key, value);
  Register(key);
}

void StoreSavingType::SaveFloat(std::string_view key, float value) {
  _store.SetFloat(key, value);
  Register(key);
}

void StoreSavingType::SaveString(std::string_view key, std::string_view value) {
  _store.SetString(key, value);
  Register(key);
}

void StoreSavingType::SaveRecordText(std::string_view key, std::string_view json) {
  SaveString(key, json);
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

void StoreSavingType::DeleteKey(std::string_view key) {
  _store.DeleteKey(key);
  _store.SetInt(KeyHolderIndex(key), -1);
}

void StoreSavingType::DeleteAll() {
  _store.DeleteAll();
  // The stored count went with everything else; a stale cached one would hand
  // out slots after a gap of missing entries.
  _counts = 0;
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

void StoreSavingType::SaveRaw(std::string_view key, std::string_view value) {
  if (const auto number = ParseWhole<std::int32_t>(value)) {
    _store.SetInt(key, *number);
  } else if (const auto real = ParseWhole<float>(value)) {
    _store.SetFloat(key, *real);
  } else {
    _store.SetString(key, value);
  }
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

void StoreSavingType::Register(std::string_view key) {
  const std::string index = KeyHolderIndex(key);
  if (_store.HasKey(index)) return;
  const std::int32_t count = Count() + 1;
  _counts = count;
  _store.SetInt(NUMBERS_COUNTER_KEY, count);
  _store.SetInt(index, count - 1);
  _store.SetString(IndexHolderKey(count - 1), key);
}

std::int32_t StoreSavingType::Count() const {
  if (!_counts) _counts = _store.GetInt(NUMBERS_COUNTER_KEY);
  return *_counts;
}

}  // namespace game
