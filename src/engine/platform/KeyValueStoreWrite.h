#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// One value of the key-value store; the alternative's index is the type
/// stored beside it in the file (0 int, 1 float, 2 string).
using StoreValue = std::variant<std::int32_t, float, std::string>;

/// Whether a write reached the file.
enum class WriteResult {
  Saved,         // in the file: it survives a crash or kill of the program
  KeptInMemory,  // the file cannot take it now; reads see it, and it is written later
};

/// Sets `key` to `value`, or deletes it when `value` is empty.
struct StoreWrite {
  std::string key;
  std::optional<StoreValue> value;
};

}  // namespace engine
