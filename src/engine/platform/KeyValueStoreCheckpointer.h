#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/KeyValueStoreFile.h"

namespace engine {

/// Copies a store's write-ahead log back into its file on a thread of its
/// own, over its own connection, so no write on the game thread ever does it
/// (its fsyncs take tens of milliseconds). When a burst of writes outruns the
/// copying, it takes the write lock for one full copy that lets the log start
/// over: the log stays bounded, and writes meanwhile are queued by the store.
class KeyValueStoreCheckpointer {
 public:
  /// Null when the thread cannot be started; SQLite then copies inside
  /// commits as usual.
  static std::unique_ptr<KeyValueStoreCheckpointer> Start(sqlite3* writer, const std::filesystem::path& path);

  explicit KeyValueStoreCheckpointer(store_file::Db connection);
  ~KeyValueStoreCheckpointer();
  KeyValueStoreCheckpointer(const KeyValueStoreCheckpointer&) = delete;
  KeyValueStoreCheckpointer& operator=(const KeyValueStoreCheckpointer&) = delete;

  /// True while it holds the write lock; the writer then queues instead of waiting.
  bool HoldsWriteLock() const { return _holdsWriteLock.load(std::memory_order_acquire); }

 private:
  // SQLite's default threshold for its automatic checkpoint.
  static constexpr int kFramesPerCheckpoint = 1000;
  // Passive copies never finish while writes keep coming; at this length
  // (16 MB of 4 KB pages) the log is copied whole and restarted.
  static constexpr int kFramesBeforeRestart = 4 * kFramesPerCheckpoint;

  enum class Request { None, Passive, Restart };

  static int OnCommit(void* self, sqlite3* writer, const char* database, int framesInLog);
  void Ask(Request request);
  void Run();

  store_file::Db _db;
  std::mutex _mutex;
  std::condition_variable _wake;
  Request _request = Request::None;
  bool _stopping = false;
  std::atomic<bool> _holdsWriteLock = false;
  std::thread _thread;  // last, so it starts once the rest is ready
};

}  // namespace engine
