#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/KeyValueStoreFile.h"

namespace engine {

/// Copies a store's write-ahead log back into its file, and starts the log
/// over, on a thread of its own over its own connection, so that no write on
/// the game thread ever does either: both fsync, for milliseconds each. It
/// holds the write lock while it works; the store keeps writes made
/// meanwhile in memory and writes them afterwards. The log stays bounded.
class KeyValueStoreCheckpointer {
 public:
  /// Null when the thread cannot be started; SQLite then copies inside
  /// commits as usual.
  static std::unique_ptr<KeyValueStoreCheckpointer> Start(sqlite3* writer, const std::filesystem::path& path);

  explicit KeyValueStoreCheckpointer(store_file::Db connection);
  ~KeyValueStoreCheckpointer();
  KeyValueStoreCheckpointer(const KeyValueStoreCheckpointer&) = delete;
  KeyValueStoreCheckpointer& operator=(const KeyValueStoreCheckpointer&) = delete;

  /// True while it holds, or is about to take, the write lock.
  bool HoldsWriteLock() const { return _holdsWriteLock.load(std::memory_order_acquire); }

 private:
  // SQLite's default threshold for its automatic checkpoint: 4 MB of 4 KB pages.
  static constexpr int kFramesPerCheckpoint = 1000;

  static int OnCommit(void* self, sqlite3* writer, const char* database, int framesInLog);
  void Ask();
  void Run();
  void CheckpointAndStartOver();

  store_file::Db _db;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _requested = false;
  bool _stopping = false;
  std::atomic<bool> _holdsWriteLock = false;
  std::thread _thread;  // last, so it starts once the rest is ready
};

}  // namespace engine
