#pragma once

#include <string_view>

#include "game/persistence/ISavingType.h"
#include "game/persistence/SaveSystem.h"

namespace game {

/// Logs that a stored record reads as its default for `reason` (which names
/// the save key), and that its text is kept.
void ReportUnreadableRecord(std::string_view reason);

/// The record saved under `key`, or `fallback` when there is none. A stored
/// text that is not the record (damaged, or from another build) must not stop
/// the game: it reads as `fallback`, the log names the key and the reason, and
/// the text stays as it is until its owner saves a new value.
template <class T>
T LoadRecordOr(std::string_view key, const T& fallback) {
  try {
    return SaveSystem::Load(key, fallback);
  } catch (const SaveDataError& error) {
    ReportUnreadableRecord(error.what());
    return fallback;
  }
}

}  // namespace game
