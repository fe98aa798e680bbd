#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/KeyValueStoreMirror.h"
#include "engine/platform/KeyValueStoreWrite.h"

namespace engine {

/// The persistent key-value store: each key holds one 32-bit int, 32-bit float
/// or string, kept in one SQLite file.
///
/// A healthy save is never given up. Only a file shown not to be a store of
/// ours (not a database, another program's, a newer format, damaged) is moved
/// aside, never deleted, and a fresh store started. A file that is merely
/// unusable now (locked, disk full, read-only, I/O errors) stays as it is: the
/// store reads it read-only where it can, keeps new values in memory, says so
/// once in the log, and writes them later, at the next write or when
/// RetryPendingWrites is called. Only one copy of the game writes a store at a
/// time; a second one reads it and saves nothing.
///
/// Use it from one thread (the main thread).
class KeyValueStore {
 public:
  /// Writes that reach the file together or not at all.
  class Batch {
   public:
    Batch& SetInt(std::string_view key, std::int32_t value);
    Batch& SetFloat(std::string_view key, float value);
    Batch& SetString(std::string_view key, std::string_view value);
    Batch& DeleteKey(std::string_view key);

   private:
    friend class KeyValueStore;
    std::vector<StoreWrite> _writes;
  };

  /// Opens the store at `path`, creating the file and its folders as needed.
  explicit KeyValueStore(const std::filesystem::path& path);
  /// A fresh, empty store in memory that is gone when it is destroyed.
  static KeyValueStore InMemory();
  /// A store in memory that starts with `mirror`'s values and writes every change through to
  /// it before the change returns (Saved when the mirror took it).
  static KeyValueStore Mirrored(std::unique_ptr<KeyValueStoreMirror> mirror);
  /// Makes a last attempt to write what is kept in memory.
  ~KeyValueStore();
  KeyValueStore(KeyValueStore&&) noexcept;
  KeyValueStore& operator=(KeyValueStore&&) noexcept;

  WriteResult SetInt(std::string_view key, std::int32_t value);
  WriteResult SetFloat(std::string_view key, float value);
  WriteResult SetString(std::string_view key, std::string_view value);
  WriteResult Apply(const Batch& batch);

  /// Typed reads return `defaultValue` when the key is absent or holds a value
  /// of another type.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// True whatever the type of the value held.
  bool HasKey(std::string_view key) const;
  /// Every key starting with `prefix`, in byte order.
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
  WriteResult DeleteKey(std::string_view key);
  WriteResult DeleteAll();

  /// Writes the values kept in memory now, if the file takes them; for quiet
  /// moments (a pause, a loading screen, once a second). True when nothing is
  /// left in memory only.
  bool RetryPendingWrites();

  /// True when another copy of the game had the file when this one opened it: this one
  /// shows what the file holds and saves nothing.
  bool HeldByAnotherCopy() const;

  /// The file read from; empty when the store holds its values in memory only
  /// (also for InMemory()).
  const std::filesystem::path& Path() const;

 private:
  struct Impl;
  explicit KeyValueStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

/// Where the game keeps its saves: squad-escort/save.db under $XDG_DATA_HOME,
/// else under ~/.local/share, else (no home) under the working directory.
std::filesystem::path DefaultStorePath();

/// The process-wide store the game saves into, opened at DefaultStorePath()
/// on first use unless OpenPlatformStore() chose a file before.
KeyValueStore& PlatformStore();

/// Makes the process-wide store use the file at `path` (the program's save
/// option, or a test's temporary file). The store object stays the same, so
/// references taken from PlatformStore() remain valid and now reach `path`.
KeyValueStore& OpenPlatformStore(const std::filesystem::path& path);

/// Makes the process-wide store a throw-away one in memory, for runs that must
/// leave the player's save alone (bot runs, content checks).
KeyValueStore& OpenThrowAwayPlatformStore();

/// Where a platform service keeps its own file `fileName` so that it goes with the save in
/// use: the data directory while the store is (or will be) the default save, beside another
/// save file ("runs/try.db" -> "runs/try.analytics.log"), and nowhere (empty) while the
/// store is a throw-away one in memory or another copy of the game holds the save. Opens no
/// store.
std::optional<std::filesystem::path> PlatformFileBesideStore(std::string_view fileName);

/// RetryPendingWrites on the process-wide store, for the game loop's quiet
/// moments; opens no store when none is open yet.
void RetryPendingPlatformWrites();

/// For the end of a run: writes what the process-wide store still keeps in memory only, and
/// names the file that did not take it (empty when everything is saved or no store is open).
std::optional<std::filesystem::path> UnsavedPlatformStore();

}  // namespace engine
