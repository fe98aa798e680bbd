#include "engine/platform/KeyValueStoreCheckpointer.h"

#include <exception>
#include <utility>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {
namespace {

// A full copy waits this long for the game thread's current write to end.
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
  auto* checkpointer = static_cast<KeyValueStoreCheckpointer*>(self);
  if (framesInLog >= kFramesBeforeRestart) {
    checkpointer->Ask(Request::Restart);
  } else if (framesInLog >= kFramesPerCheckpoint) {
    checkpointer->Ask(Request::Passive);
  }
  return SQLITE_OK;
}

void KeyValueStoreCheckpointer::Ask(Request request) {
  {
    std::lock_guard lock(_mutex);
    if (request <= _request) return;
    _request = request;
  }
  _wake.notify_one();
}

void KeyValueStoreCheckpointer::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _request != Request::None || _stopping; });
    if (_stopping) return;
    const Request request = std::exchange(_request, Request::None);
    lock.unlock();
    if (request == Request::Restart) {
      // Set first, so the writer stops competing for the lock at once.
      _holdsWriteLock.store(true, std::memory_order_release);
      sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
      _holdsWriteLock.store(false, std::memory_order_release);
    } else {
      // Passive: never waits for, nor blocks, the writer.
      sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    lock.lock();
  }
}

}  // namespace engine
