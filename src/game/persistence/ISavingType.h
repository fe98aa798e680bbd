#pragma once

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "game/persistence/KeySequence.h"

namespace game {

/// The text saved under a key cannot be read as the record type asked for.
/// The JSON library's own error is nested (std::rethrow_if_nested).
class SaveDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A saving backend. `Save` and `Load` choose the slot by the static type of
/// the value: std::int32_t an int, float a float, text a string, and any other
/// type (records) its compact JSON text (nlohmann to_json / from_json) in the
/// string slot.
class ISavingType {
 public:
  virtual ~ISavingType() = default;

  template <class T>
  void Save(std::string_view key, const T& value);

  /// `defaultValue` when the key is absent or holds another type; for a record
  /// also when the text is empty. Text that is not the record's JSON throws
  /// SaveDataError naming the key.
  template <class T>
  T Load(std::string_view key, const T& defaultValue) const;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  /// The value as text whatever its type; empty when absent.
  virtual std::string LoadRaw(std::string_view key) const = 0;
  /// Stores the text as an int if it is a whole int, else as a float if it is
  /// one, else as text.
  virtual void SaveRaw(std::string_view key, std::string_view value) = 0;
  /// The keys saved so far, in the order they were first saved.
  virtual KeySequence GetAllKeys() const = 0;

 protected:
  virtual void SaveInt(std::string_view key, std::int32_t value) = 0;
  virtual void SaveFloat(std::string_view key, float value) = 0;
  virtual void SaveString(std::string_view key, std::string_view value) = 0;
  virtual void SaveRecordText(std::string_view key, std::string_view json) = 0;
  virtual std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue) const = 0;
  virtual float LoadFloat(std::string_view key, float defaultValue) const = 0;
  virtual std::string LoadString(std::string_view key, std::string_view defaultValue) const = 0;
  /// Empty when absent or not text.
  virtual std::string LoadRecordText(std::string_view key) const = 0;
};

namespace detail {

template <class T>
inline constexpr bool kIsSavedAsNumber = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float>;

// Other numbers would silently become JSON text and read back as defaults
// through the numeric slots.
template <class T>
inline constexpr bool kIsSavable = !std::is_arithmetic_v<T> || kIsSavedAsNumber<T>;

[[noreturn]] void ThrowRecordError(std::string_view key, const std::exception& cause);

}  // namespace detail

template <class T>
void ISavingType::Save(std::string_view key, const T& value) {
  static_assert(detail::kIsSavable<T>, "save numbers as std::int32_t or float; convert others (and bool) to text");
  if constexpr (std::is_same_v<T, std::int32_t>) {
    SaveInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    SaveFloat(key, value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    SaveString(key, value);
  } else {
    SaveRecordText(key, nlohmann::json(value).dump());
  }
}

template <class T>
T ISavingType::Load(std::string_view key, const T& defaultValue) const {
  static_assert(detail::kIsSavable<T>, "load numbers as std::int32_t or float; convert others (and bool) from text");
  static_assert(std::is_same_v<T, std::string> || !std::is_convertible_v<const T&, std::string_view>,
                "load text as std::string");
  if constexpr (std::is_same_v<T, std::int32_t>) {
    return LoadInt(key, defaultValue);
  } else if constexpr (std::is_same_v<T, float>) {
    return LoadFloat(key, defaultValue);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return LoadString(key, defaultValue);
  } else {
    const std::string text = LoadRecordText(key);
    if (text.empty()) return defaultValue;
    try {
      return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& error) {
      detail::ThrowRecordError(key, error);
    }
  }
}

}  // namespace game
