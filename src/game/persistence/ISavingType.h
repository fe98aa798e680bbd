#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStoreWrite.h"
#include "game/persistence/KeySequence.h"

namespace game {

/// The text saved under a key cannot be read as the record type asked for,
/// or a record cannot be saved. Names the key, and the field where one is at
/// fault; the JSON library's own error, if any, is nested (std::rethrow_if_nested).
class SaveDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A key the saving backend keeps for itself (its index) was given to it to
/// write or delete.
class SaveKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// A saving backend. `Save` and `Load` choose the slot by the static type of
/// the value: std::int32_t and enumerations an int, float a float, text a
/// string, and any other type (records) its compact JSON text (nlohmann
/// to_json / from_json) in the string slot. Writes tell whether the value
/// reached the file or is, for now, only kept in memory.
class ISavingType {
 public:
  virtual ~ISavingType() = default;

  /// A record's text that is not valid UTF-8 is saved with replacement
  /// characters in its place.
  template <class T>
  engine::WriteResult Save(std::string_view key, const T& value);

  /// `defaultValue` when the key is absent or holds another type; for a record
  /// also when the text is empty. Text that is not the record's JSON, or a
  /// field whose number its type cannot hold (a fraction, a boolean or an
  /// out-of-range number in an integer field), throws SaveDataError.
  template <class T>
  T Load(std::string_view key, const T& defaultValue) const;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual engine::WriteResult DeleteKey(std::string_view key) = 0;
  virtual engine::WriteResult DeleteAll() = 0;
  /// The value as text whatever its type; empty when absent.
  virtual std::string LoadRaw(std::string_view key) const = 0;
  /// Stores the text as an int if it is a whole int, else as a float if it is
  /// one, else as text.
  virtual engine::WriteResult SaveRaw(std::string_view key, std::string_view value) = 0;
  /// The keys saved so far, in the order they were first saved.
  virtual KeySequence GetAllKeys() const = 0;

 protected:
  virtual engine::WriteResult SaveInt(std::string_view key, std::int32_t value) = 0;
  virtual engine::WriteResult SaveFloat(std::string_view key, float value) = 0;
  virtual engine::WriteResult SaveString(std::string_view key, std::string_view value) = 0;
  virtual engine::WriteResult SaveRecordText(std::string_view key, std::string_view json) = 0;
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

template <class T>
constexpr bool EnumFitsInt() {
  if constexpr (std::is_enum_v<T>) {
    using Underlying = std::underlying_type_t<T>;
    return std::in_range<std::int32_t>(std::numeric_limits<Underlying>::min()) &&
           std::in_range<std::int32_t>(std::numeric_limits<Underlying>::max());
  } else {
    return true;
  }
}

std::string RecordText(const nlohmann::json& record);

// The stored text of a record as JSON. Records nest a few levels; a damaged text nested far
// deeper would exhaust the stack of the copies and conversions that follow, so it throws
// SaveDataError naming the key.
nlohmann::json ParseRecord(std::string_view key, const std::string& text);

// Throws SaveDataError naming the field of `parsed` that the record read from
// it could not hold (it came back different when written again).
void CheckNothingLost(std::string_view key, const nlohmann::json& parsed, const nlohmann::json& written);

// Converting a floating number into a whole-number field it does not fit is
// undefined behaviour, so a record is first read from `parsed` with every
// floating number replaced by a whole-number probe; written back, that copy
// tells which type each number goes into.
nlohmann::json WithProbes(const nlohmann::json& parsed);
// Throws SaveDataError naming the first field of `parsed` whose number its type
// (as `probed`, the probe copy written back, shows it) cannot take.
void CheckNumbersFit(std::string_view key, const nlohmann::json& parsed, const nlohmann::json& probed);

// `problem` completes "save key '<key>' ...".
[[noreturn]] void ThrowRecordError(std::string_view key, std::string_view problem, const std::exception& cause);

}  // namespace detail

template <class T>
engine::WriteResult ISavingType::Save(std::string_view key, const T& value) {
  static_assert(detail::kIsSavable<T>, "save numbers as std::int32_t or float; convert others (and bool) to text");
  static_assert(detail::EnumFitsInt<T>(), "an enumeration is saved as an int: its values must fit in 32 bits");
  if constexpr (std::is_enum_v<T>) {
    return SaveInt(key, static_cast<std::int32_t>(value));
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return SaveInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    return SaveFloat(key, value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return SaveString(key, value);
  } else {
    std::string text;
    try {
      text = detail::RecordText(nlohmann::json(value));
    } catch (const nlohmann::json::exception& error) {
      detail::ThrowRecordError(key, "cannot hold this record", error);
    }
    return SaveRecordText(key, text);
  }
}

template <class T>
T ISavingType::Load(std::string_view key, const T& defaultValue) const {
  static_assert(detail::kIsSavable<T>, "load numbers as std::int32_t or float; convert others (and bool) from text");
  static_assert(std::is_same_v<T, std::string> || !std::is_convertible_v<const T&, std::string_view>,
                "load text as std::string");
  static_assert(detail::EnumFitsInt<T>(), "an enumeration is saved as an int: its values must fit in 32 bits");
  if constexpr (std::is_enum_v<T>) {
    const std::int32_t stored = LoadInt(key, static_cast<std::int32_t>(defaultValue));
    return std::in_range<std::underlying_type_t<T>>(stored) ? static_cast<T>(stored) : defaultValue;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return LoadInt(key, defaultValue);
  } else if constexpr (std::is_same_v<T, float>) {
    return LoadFloat(key, defaultValue);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return LoadString(key, defaultValue);
  } else {
    const std::string text = LoadRecordText(key);
    if (text.empty()) return defaultValue;
    try {
      const nlohmann::json parsed = detail::ParseRecord(key, text);
      detail::CheckNumbersFit(key, parsed, nlohmann::json(detail::WithProbes(parsed).get<T>()));
      T value = parsed.get<T>();
      detail::CheckNothingLost(key, parsed, nlohmann::json(value));
      return value;
    } catch (const nlohmann::json::exception& error) {
      detail::ThrowRecordError(key, "does not hold the record asked for", error);
    }
  }
}

}  // namespace game
