#include "engine/platform/KeyValueStoreCheckpointer.h"

#include <exception>
#include <utility>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {
namespace {

// A copy waits this long for the game thread's current write to end.
constexpr int kCheckpointBusyTimeoutMs = 200;

}  // namespace

std::unique_ptr<KeyValueStoreCheckpointer> KeyValueStoreCheckpointer::Start(sqlite3* writer,
                                                                            const std::filesystem::path& path) {
  std::unique_ptr<KeyValueStoreCheckpointer> checkpointer;
  try {
    store_file::Db connection = store_file::OpenAnotherConnection(path);
    sqlite3_busy_timeout(connection.get(), kCheckpointBusyTimeoutMs);
    checkpointer = std::make_unique<KeyValueStoreCheckpointer>(std::move(connection));
  } catch (const std::exception& error) {
    spdlog::warn("save store '{}': log checkpoints stay inside writes ({})", path.string(), error.what());
    return nullptr;
  }
  // Replaces SQLite's own automatic checkpoint.
  sqlite3_wal_hook(writer, &KeyValueStoreCheckpointer::OnCommit, checkpointer.get());
  return checkpointer;
}

KeyValueStoreCheckpointer::KeyValueStoreCheckpointer(store_file::Db connection)
    : _db(std::move(connection)), _thread([this] { Run(); }) {}

KeyValueStoreCheckpointer::~KeyValueStoreCheckpointer() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  _thread.join();
}

int KeyValueStoreCheckpointer::OnCommit(void* self, sqlite3*, const char*, int framesInLog) {
  if (framesInLog >= kFramesPerCheckpoint) static_cast<KeyValueStoreCheckpointer*>(self)->Ask();
  return SQLITE_OK;
}

void KeyValueStoreCheckpointer::Ask() {
  // Set here, on the writer's thread, so its next write already queues.
  _holdsWriteLock.store(true, std::memory_order_release);
  {
    std::lock_guard lock(_mutex);
    _requested = true;
  }
  _wake.notify_one();
}

void KeyValueStoreCheckpointer::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _requested || _stopping; });
    if (_stopping) break;
    _requested = false;
    lock.unlock();
    CheckpointAndStartOver();
    _holdsWriteLock.store(false, std::memory_order_release);
    lock.lock();
  }
  _holdsWriteLock.store(false, std::memory_order_release);
}

void KeyValueStoreCheckpointer::CheckpointAndStartOver() {
  // Restart: copies the whole log and waits until no reader needs it, so the
  // next write may begin it anew.
  if (sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) != SQLITE_OK) return;
  // The first write to a log begun anew syncs its header: made here, it
  // spares the game's next write that wait.
  store_file::StartLogOver(_db.get());
}

}  // namespace engine
