/*
 * Keeps the store's values in the page's localStorage; outside an Emscripten build it compiles to
 * nothing. Load fetches all pairs as one JSON text and decodes them, while Write passes its
 * changes on one at a time. KeyOf adds the prefix and StorageEntries strips it, so callers see
 * bare keys.
 */
#include "engine/platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <cstdlib>
#include <memory>

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

// Pages of one origin share localStorage; the prefix keeps their other entries out of Load and out
// of a clear.
constexpr const char* kPrefix = "squad-escort/";

// Every [key, value] pair under the prefix as JSON text (malloc'd), or null without storage.
EM_JS(char*, StorageEntries, (const char* prefixText), {
  if (typeof localStorage === "undefined") return 0;
  var prefix = UTF8ToString(prefixText);
  var pairs = [];
  for (var i = 0; i < localStorage.length; ++i) {
    var key = localStorage.key(i);
    if (key.startsWith(prefix)) pairs.push([key.substring(prefix.length), localStorage.getItem(key)]);
  }
  var text = JSON.stringify(pairs);
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// 1 when the storage took the value, 0 without storage or space.
EM_JS(int, StorageSet, (const char* key, const char* value), {
  try {
    // Throws when the quota is used up, and also where localStorage does not exist, so the catch
    // covers both.
    localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

// Removing a key that is not there still counts as success.
EM_JS(int, StorageRemove, (const char* key), {
  if (typeof localStorage === "undefined") return 0;
  localStorage.removeItem(UTF8ToString(key));
  return 1;
});

std::string KeyOf(const std::string& key) { return kPrefix + key; }

}  // namespace

std::vector<std::pair<std::string, StoreValue>> BrowserStorage::Load() {
  std::vector<std::pair<std::string, StoreValue>> values;
  std::unique_ptr<char, decltype(&std::free)> text(StorageEntries(kPrefix), &std::free);
  if (!text) return values;
  for (const auto& pair : nlohmann::json::parse(text.get())) {
    const std::string key = pair.at(0).get<std::string>();
    if (auto value = DecodeStoreValue(pair.at(1).get<std::string>())) {
      values.emplace_back(key, std::move(*value));
    } else {
      spdlog::error("save store: the page's stored value of '{}' is not one of ours; it reads as absent", key);
    }
  }
  return values;
}

bool BrowserStorage::Write(const std::vector<StoreWrite>& writes, bool clearFirst) {
  bool kept = true;
  if (clearFirst) {
    // Load returns a copy, so removing entries cannot disturb the loop. The removal stands left of
    // `&&` so that it runs even after an earlier one failed.
    for (const auto& [key, value] : Load()) kept = StorageRemove(KeyOf(key).c_str()) != 0 && kept;
  }
  for (const StoreWrite& write : writes) {
    const std::string key = KeyOf(write.key);
    const bool done = write.value ? StorageSet(key.c_str(), EncodeStoreValue(*write.value).c_str()) != 0
                                  : StorageRemove(key.c_str()) != 0;
    // A refused write does not stop those after it: false means at least one change was not kept.
    kept = done && kept;
  }
  return kept;
}

}  // namespace engine
#endif
