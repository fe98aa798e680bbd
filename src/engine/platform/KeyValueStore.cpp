#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformFiles.h"

#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a SQLite file as one of our stores ("SESV" in the file header).
constexpr std::int64_t kApplicationId = 0x53455356;
constexpr std::int64_t kStoreVersion = 1;

// Stored next to each value: SQLite's own column types cannot tell a float
// from an int that happens to be whole once read back.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

// Why a file cannot serve as our store; only ever seen inside this file.
class OpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Cached statements must be reset after each use so they hold no read snapshot.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
  ~ResetOnExit() { sqlite3_reset(_statement); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* _statement;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL.
  // The null destructor is SQLITE_STATIC: the text outlives the step.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr,
                             SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  const int size = sqlite3_column_bytes(statement, column);
  if (text == nullptr || size == 0) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    throw OpenError(fmt::format("cannot be read: {}", sqlite3_errmsg(db)));
  }
  return Statement(statement);
}

template <class OnRow>
void ForEachRow(sqlite3* db, const char* sql, OnRow onRow) {
  Statement statement = Prepare(db, sql);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
  if (rc != SQLITE_DONE) throw OpenError(fmt::format("cannot be read: {}", sqlite3_errmsg(db)));
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
  std::int64_t value = 0;
  ForEachRow(db, sql, [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
  return value;
}

std::vector<std::string> QueryTexts(sqlite3* db, const char* sql) {
  std::vector<std::string> texts;
  ForEachRow(db, sql, [&](sqlite3_stmt* row) { texts.push_back(ColumnText(row, 0)); });
  return texts;
}

void Execute(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw OpenError(fmt::format("cannot be written: {}", sqlite3_errmsg(db)));
  }
}

Db OpenConnection(const std::string& name) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    throw OpenError(fmt::format("cannot be opened: {}", raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
  }
  // Only another process holding the file waits here, e.g. a second copy of
  // the game starting up.
  sqlite3_busy_timeout(db.get(), 250);
  return db;
}

// Accepts a store of ours, turns an empty database into one, and refuses
// anything else without writing to it.
void AdoptOrCreate(sqlite3* db) {
  const std::int64_t applicationId = QueryInt(db, "PRAGMA application_id");
  const std::int64_t version = QueryInt(db, "PRAGMA user_version");
  const std::int64_t objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (applicationId == 0 && version == 0 && objects == 0) {
    // Idempotent, so a second process creating the same new file at once is harmless.
    Execute(db, fmt::format("BEGIN IMMEDIATE;"
                            "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL,"
                            " type INTEGER NOT NULL, value) WITHOUT ROWID;"
                            "PRAGMA application_id = {};"
                            "PRAGMA user_version = {};"
                            "COMMIT",
                            kApplicationId, kStoreVersion));
    return;
  }
  if (applicationId != kApplicationId) {
    throw OpenError(fmt::format("belongs to another program (application id {:#x})", applicationId));
  }
  if (version != kStoreVersion) {
    throw OpenError(fmt::format("has store version {}, this build reads version {}", version, kStoreVersion));
  }
  if (QueryTexts(db, "SELECT name FROM pragma_table_info('kv')") !=
      std::vector<std::string>{"key", "type", "value"}) {
    throw OpenError("has no key-value table of the expected shape");
  }
  // Saves are small, so a full page check costs little and keeps a damaged
  // file from failing key by key later.
  const std::vector<std::string> problems = QueryTexts(db, "PRAGMA quick_check");
  if (problems != std::vector<std::string>{"ok"}) {
    throw OpenError(fmt::format("is damaged: {}", problems.empty() ? "no check result" : problems.front()));
  }
}

Db OpenStoreFile(const fs::path& path) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) throw OpenError(fmt::format("cannot be created: {}", error.message()));
  Db db = OpenConnection(path.string());
  // A file that turns out not to be ours must be moved aside exactly as it
  // was, so closing may not checkpoint a write-ahead log into it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  AdoptOrCreate(db.get());
  // WAL with NORMAL sync: a commit is a log append without fsync, yet it
  // survives the program being killed (only power loss may undo the last ones).
  // The size limit shrinks the log file again after a burst of writes.
  Execute(db.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 4194304");
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return db;
}

Db OpenMemoryStore() {
  Db db = OpenConnection(":memory:");
  AdoptOrCreate(db.get());
  return db;
}

// Moves the file together with its write-ahead log and index, which belong to it.
std::error_code MoveStoreAside(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path sibling = from.string() + suffix;
    if (!error && fs::exists(sibling, error)) fs::rename(sibling, to.string() + suffix, error);
  }
  return error;
}

// Copies the write-ahead log back into the database file on a thread of its
// own, over its own connection. SQLite would otherwise do it inside every
// thousandth commit, whose fsyncs stall that write for milliseconds.
class BackgroundCheckpointer {
 public:
  // Null when the thread cannot be started (a build without threads); SQLite
  // then checkpoints inside commits as usual.
  static std::unique_ptr<BackgroundCheckpointer> Start(sqlite3* writer, const fs::path& path) {
    std::unique_ptr<BackgroundCheckpointer> checkpointer;
    try {
      Db connection = OpenConnection(path.string());
      // A connection only joins the log once it has read the file.
      QueryTexts(connection.get(), "PRAGMA journal_mode");
      checkpointer = std::make_unique<BackgroundCheckpointer>(std::move(connection));
    } catch (const std::exception& error) {
      spdlog::warn("save store '{}': log checkpoints stay inside writes ({})", path.string(), error.what());
      return nullptr;
    }
    // Replaces SQLite's own automatic checkpoint.
    sqlite3_wal_hook(writer, &BackgroundCheckpointer::OnCommit, checkpointer.get());
    return checkpointer;
  }

  explicit BackgroundCheckpointer(Db connection)
      : _db(std::move(connection)), _thread([this] { Run(); }) {}

  ~BackgroundCheckpointer() {
    {
      std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
  }

  BackgroundCheckpointer(const BackgroundCheckpointer&) = delete;
  BackgroundCheckpointer& operator=(const BackgroundCheckpointer&) = delete;

 private:
  // SQLite's default threshold for its automatic checkpoint.
  static constexpr int kFramesPerCheckpoint = 1000;
  // A log is only restarted once fully copied, which never happens while
  // writes keep coming faster than the thread copies (a burst of saves).
  static constexpr int kFramesBeforeWriterCatchesUp = 10 * kFramesPerCheckpoint;

  static int OnCommit(void* self, sqlite3* writer, const char*, int framesInLog) {
    if (framesInLog >= kFramesBeforeWriterCatchesUp) {
      sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (framesInLog >= kFramesPerCheckpoint) {
      static_cast<BackgroundCheckpointer*>(self)->Request();
    }
    return SQLITE_OK;
  }

  void Request() {
    {
      std::lock_guard lock(_mutex);
      _requested = true;
    }
    _wake.notify_one();
  }

  void Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [this] { return _requested || _stopping; });
      if (_stopping) return;
      _requested = false;
      lock.unlock();
      // Passive: never waits for, nor blocks, the writer.
      sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
  }

  Db _db;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _requested = false;
  bool _stopping = false;
  std::thread _thread;  // last, so it starts once the rest is ready
};

}  // namespace

struct KeyValueStore::Impl {
  Impl(Db connection, fs::path file)
      : db(std::move(connection)),
        path(std::move(file)),
        set(Prepare(db.get(), "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)")),
        get(Prepare(db.get(), "SELECT type, value FROM kv WHERE key = ?1")),
        remove(Prepare(db.get(), "DELETE FROM kv WHERE key = ?1")),
        removeAll(Prepare(db.get(), "DELETE FROM kv")),
        checkpointer(path.empty() ? nullptr : BackgroundCheckpointer::Start(db.get(), path)) {}

  // Opens `file`, moving an unusable one aside, or falls back to memory.
  static std::unique_ptr<Impl> Open(const fs::path& file);

  template <class BindValue>
  void Set(std::string_view key, ValueType type, BindValue bindValue) {
    ResetOnExit reset(set.get());
    int rc = BindText(set.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(set.get(), 2, static_cast<int>(type));
    if (rc == SQLITE_OK) rc = bindValue(set.get());
    if (rc == SQLITE_OK) rc = sqlite3_step(set.get());
    if (rc != SQLITE_DONE) LogFailure(fmt::format("write key '{}'", key));
  }

  // Calls onRow with the statement on the key's row; false when absent.
  template <class OnRow>
  bool Lookup(std::string_view key, OnRow onRow) const {
    ResetOnExit reset(get.get());
    int rc = BindText(get.get(), 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(get.get());
    if (rc == SQLITE_ROW) {
      onRow(get.get());
      return true;
    }
    if (rc != SQLITE_DONE) LogFailure(fmt::format("read key '{}'", key));
    return false;
  }

  template <class T, class ReadValue>
  T Get(std::string_view key, ValueType type, T defaultValue, ReadValue readValue) const {
    T result = std::move(defaultValue);
    Lookup(key, [&](sqlite3_stmt* row) {
      if (sqlite3_column_int(row, 0) == static_cast<int>(type)) result = readValue(row);
    });
    return result;
  }

  void LogFailure(std::string_view action) const {
    spdlog::error("save store '{}': cannot {}: {}", path.empty() ? "(memory)" : path.string(), action,
                  sqlite3_errmsg(db.get()));
  }

  // Declared first so that it closes last: the other connection, then the
  // statements, are gone by then.
  Db db;
  fs::path path;
  Statement set;
  Statement get;
  Statement remove;
  Statement removeAll;
  std::unique_ptr<BackgroundCheckpointer> checkpointer;
};

std::unique_ptr<KeyValueStore::Impl> KeyValueStore::Impl::Open(const fs::path& file) {
  std::string reason;
  try {
    return std::make_unique<Impl>(OpenStoreFile(file), file);
  } catch (const OpenError& error) {
    reason = error.what();
  }
  std::error_code notThere;
  if (fs::is_regular_file(file, notThere)) {
    const fs::path aside = AsidePath(file);
    if (const std::error_code error = MoveStoreAside(file, aside)) {
      spdlog::error("save store '{}' {}, and moving it to '{}' failed ({}); keeping saves in memory for this run",
                    file.string(), reason, aside.string(), error.message());
      return std::make_unique<Impl>(OpenMemoryStore(), fs::path());
    }
    spdlog::error("save store '{}' {}; moved it to '{}' and started a fresh store", file.string(), reason,
                  aside.string());
    try {
      return std::make_unique<Impl>(OpenStoreFile(file), file);
    } catch (const OpenError& error) {
      reason = error.what();
    }
  }
  spdlog::error("save store '{}' {}; keeping saves in memory for this run", file.string(), reason);
  return std::make_unique<Impl>(OpenMemoryStore(), fs::path());
}

KeyValueStore::KeyValueStore(const fs::path& path) : _impl(Impl::Open(path)) {}
KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(std::make_unique<Impl>(OpenMemoryStore(), fs::path())); }
KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  _impl->Set(key, ValueType::Int, [value](sqlite3_stmt* set) { return sqlite3_bind_int(set, 3, value); });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  _impl->Set(key, ValueType::Float, [value](sqlite3_stmt* set) { return sqlite3_bind_double(set, 3, value); });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  _impl->Set(key, ValueType::String, [value](sqlite3_stmt* set) { return BindText(set, 3, value); });
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return _impl->Get(key, ValueType::Int, defaultValue, [](sqlite3_stmt* row) { return sqlite3_column_int(row, 1); });
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  return _impl->Get(key, ValueType::Float, defaultValue, [](sqlite3_stmt* row) {
    // SQLite stores a NaN as NULL.
    if (sqlite3_column_type(row, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(row, 1));
  });
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return _impl->Get(key, ValueType::String, std::string(defaultValue),
                    [](sqlite3_stmt* row) { return ColumnText(row, 1); });
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return _impl->Lookup(key, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteKey(std::string_view key) {
  sqlite3_stmt* remove = _impl->remove.get();
  ResetOnExit reset(remove);
  int rc = BindText(remove, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(remove);
  if (rc != SQLITE_DONE) _impl->LogFailure(fmt::format("delete key '{}'", key));
}

void KeyValueStore::DeleteAll() {
  ResetOnExit reset(_impl->removeAll.get());
  if (sqlite3_step(_impl->removeAll.get()) != SQLITE_DONE) _impl->LogFailure("delete all keys");
}

const fs::path& KeyValueStore::Path() const {
  return _impl->path;
}

std::filesystem::path DefaultStorePath() { return DataFilePath("save.db"); }

namespace {

std::optional<KeyValueStore>& CurrentStore() {
  static std::optional<KeyValueStore> store;
  return store;
}

}  // namespace

KeyValueStore& PlatformStore() {
  auto& store = CurrentStore();
  if (!store) store.emplace(DefaultStorePath());
  return *store;
}

namespace {

KeyValueStore& ReplacePlatformStore(KeyValueStore replacement) {
  auto& store = CurrentStore();
  // Assigning into the engaged optional keeps the object where references point.
  if (store) {
    *store = std::move(replacement);
  } else {
    store.emplace(std::move(replacement));
  }
  return *store;
}

}  // namespace

KeyValueStore& OpenPlatformStore(const std::filesystem::path& path) { return ReplacePlatformStore(KeyValueStore(path)); }

KeyValueStore& OpenThrowAwayPlatformStore() { return ReplacePlatformStore(KeyValueStore::InMemory()); }

}  // namespace engine
