#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The persistent key-value store: each key holds one 32-bit int, 32-bit float
/// or string, kept in one SQLite file. A value is durable once its Set returns
/// (it survives a crash or kill of the program).
///
/// Errors never stop the game: a file that cannot be opened or is not a store
/// of ours is moved aside (renamed, never deleted) and a fresh file is started;
/// if no file can be opened the store keeps its values in memory for the run.
/// A failed read or write is logged with the key and the file.
/// Use it from one thread (the main thread).
class KeyValueStore {
 public:
  /// Opens the store at `path`, creating the file and its folders as needed.
  explicit KeyValueStore(const std::filesystem::path& path);
  /// A fresh, empty store in memory that is gone when it is destroyed.
  static KeyValueStore InMemory();
  ~KeyValueStore();
  KeyValueStore(KeyValueStore&&) noexcept;
  KeyValueStore& operator=(KeyValueStore&&) noexcept;

  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  /// Typed reads return `defaultValue` when the key is absent or holds a value
  /// of another type.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  /// True whatever the type of the value held.
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// The file in use; empty when the store is in memory.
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

}  // namespace engine
