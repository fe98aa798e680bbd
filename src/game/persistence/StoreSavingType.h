#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/ISavingType.h"

namespace game {

/// Saves each value in the platform store under the caller's key and keeps an
/// index of every key it saved, so the saved keys can be listed. The index is
/// a persisted format, in the same store:
///   "ss.keysCount"  int     slots handed out so far
///   "ss.<n>"        string  the key registered in slot n (decimal, from 0)
///   "ss i.<key>"    int     that key's slot, or -1 once deleted
/// Slots are never reused, and a deleted key is not registered again. A key's
/// first save writes its value and its index entries in one step; the index's
/// own keys are refused (SaveKeyError). Main thread only.
class StoreSavingType final : public ISavingType {
 public:
  static constexpr std::string_view NUMBERS_COUNTER_KEY = "ss.keysCount";

  /// Over the process's platform store.
  StoreSavingType();
  explicit StoreSavingType(engine::KeyValueStore& store);

  bool HasKey(std::string_view key) const override;
  engine::WriteResult DeleteKey(std::string_view key) override;
  /// Deletes every key in the store, the index included.
  engine::WriteResult DeleteAll() override;
  std::string LoadRaw(std::string_view key) const override;
  /// Numbers are read in the "C" format, whatever the process locale. The key
  /// is not registered in the index.
  engine::WriteResult SaveRaw(std::string_view key, std::string_view value) override;
  /// Skips deleted keys; the length of the index is read again at every step.
  KeySequence GetAllKeys() const override;

  /// Test-only: forgets the process-wide index length, so that the next use
  /// reads it from the store. Tests call it whenever they switch to a fresh store.
  static void ResetCachedCountForTests();

 private:
  engine::WriteResult SaveInt(std::string_view key, std::int32_t value) override;
  engine::WriteResult SaveFloat(std::string_view key, float value) override;
  engine::WriteResult SaveString(std::string_view key, std::string_view value) override;
  engine::WriteResult SaveRecordText(std::string_view key, std::string_view json) override;
  std::int32_t LoadInt(std::string_view key, std::int32_t defaultValue) const override;
  float LoadFloat(std::string_view key, float defaultValue) const override;
  std::string LoadString(std::string_view key, std::string_view defaultValue) const override;
  std::string LoadRecordText(std::string_view key) const override;

  // Writes `value` (the batch setting the key) with the key's index entries
  // when this is its first save.
  engine::WriteResult SaveIndexed(std::string_view key, engine::KeyValueStore::Batch& value);
  std::int32_t Count() const;
  // Writes from a const reader: the index is repaired on first use.
  void RepairIndex() const;

  engine::KeyValueStore& _store;
  // Length of the index: read from the store on first use, then written
  // through; shared by every instance for the life of the process.
  static std::optional<std::int32_t> _counts;
};

}  // namespace game
