#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/KeyValueStoreWrite.h"

namespace engine {

/// A durable place outside the store's own file that holds a copy of every value, for
/// platforms where the store keeps its values in memory (a web page's local storage): the
/// store starts from Load() and hands each write to Write before the write returns.
class KeyValueStoreMirror {
 public:
  virtual ~KeyValueStoreMirror() = default;
  /// Every key and value held; values it cannot read are left out.
  virtual std::vector<std::pair<std::string, StoreValue>> Load() = 0;
  /// `clearFirst` removes every value before the writes. False when the values could not
  /// all be kept (out of space).
  virtual bool Write(const std::vector<StoreWrite>& writes, bool clearFirst) = 0;
};

/// A value as text that tells its type: "i42", "f0.1" (reads back as the same float), "stext"
/// for UTF-8 text without NUL, "x00ff" (the bytes in hexadecimal) for any other string.
std::string EncodeStoreValue(const StoreValue& value);
/// Reads what EncodeStoreValue writes; empty for anything else.
std::optional<StoreValue> DecodeStoreValue(std::string_view text);

}  // namespace engine
