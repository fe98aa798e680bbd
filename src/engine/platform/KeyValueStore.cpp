#include "engine/platform/KeyValueStore.h"

#include <chrono>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/BrowserStorage.h"
#include "engine/platform/KeyValueStoreCheckpointer.h"
#include "engine/platform/KeyValueStoreFile.h"
#include "engine/platform/KeyValueStorePending.h"
#include "engine/platform/PlatformFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_file::Db;
using store_file::Statement;
using SteadyClock = std::chrono::steady_clock;

// A write that finds the file locked by another program waits this long, a
// fraction of a frame, and is then kept in memory instead.
constexpr auto kLockWait = std::chrono::milliseconds(3);
constexpr auto kLockPoll = std::chrono::microseconds(250);
// How soon after a failed write the next write tries the file again.
constexpr auto kRetryInterval = std::chrono::seconds(1);
// Writes kept in memory that go into the file along with one new write, few
// enough that catching up never stalls a frame.
constexpr std::size_t kCatchUpWrites = 128;
// A quiet moment takes them all, this many per transaction.
constexpr std::size_t kQuietWrites = 4096;

// The type stored beside each value: SQLite's own column types cannot tell a
// float from an int that happens to be whole once read back.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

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

// Cached statements must be reset after each use so they hold no read snapshot.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
  ~ResetOnExit() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
  }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* _statement;
};

// What trying to open the file for writing gave.
struct Attempt {
  Db db;                 // set when writable
  std::string problem;   // else why not
  bool notOurs = false;  // the file is shown not to be a store of ours
  bool anotherCopy = false;
  bool created = false;  // the store was made just now
};

Attempt TryWritable(const fs::path& path, store_file::StoreLock& lock) {
  Attempt attempt;
  switch (lock.Acquire(path, attempt.problem)) {
    case store_file::StoreLock::State::HeldByAnother:
      attempt.problem = "is in use by another copy of the game";
      attempt.anotherCopy = true;
      return attempt;
    case store_file::StoreLock::State::Unavailable:
      return attempt;
    case store_file::StoreLock::State::Held:
      break;
  }
  std::error_code error;
  if (!fs::exists(path, error)) {
    attempt.problem = store_file::CreateAtomically(path);
    if (!attempt.problem.empty()) return attempt;
    attempt.created = true;
  }
  try {
    attempt.db = store_file::OpenWritable(path);
  } catch (const store_file::NotOurFile& notOurs) {
    attempt.problem = notOurs.what();
    attempt.notOurs = true;
  } catch (const store_file::FileUnavailable& unavailable) {
    attempt.problem = unavailable.what();
  }
  return attempt;
}

}  // namespace

struct KeyValueStore::Impl {
  explicit Impl(fs::path file) : path(std::move(file)) {}
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void Open();
  void UseWritable(Db connection);
  void UseMemory();
  void UseSnapshot();
  void StopCheckpointer();
  void Detach();
  bool Reopen();

  std::optional<StoreValue> Find(std::string_view key) const;
  WriteResult Write(const std::vector<StoreWrite>& writes, bool clearFirst);
  bool TryFlush(std::size_t budget);
  bool FlushAll();

  int Step(sqlite3_stmt* statement);
  int Put(const StoreWrite& write);
  template <class Body>
  int InTransaction(Body body);
  int Commit(const std::vector<StoreWrite>& writes, bool clearFirst);

  bool CheckpointHoldsLock() const { return checkpointer && checkpointer->HoldsWriteLock(); }
  void OnWriteFailed(int rc);
  void NameKeptKey(const std::vector<StoreWrite>& writes);
  std::string Name() const { return path.string(); }
  void LogReadFailure(std::string_view key) const;

  static int OnBusy(void* self, int attempts);

  fs::path path;
  store_file::StoreLock lock;
  // Declared before the statements and the checkpointer so that it closes
  // after them.
  Db db;
  bool fileBacked = false;  // db reads the file
  bool writable = false;    // and can write it
  bool mayReopen = false;   // not writable, but may become so without losing anything
  bool sawNothing = false;  // nothing was at `path` when opened
  bool heldByAnother = false;  // another copy of the game writes `path`
  Statement set, get, remove, removeAll, keysFrom, begin, commit, rollback;
  std::unique_ptr<KeyValueStoreCheckpointer> checkpointer;

  std::unique_ptr<KeyValueStoreMirror> mirror;

  PendingWrites pending;
  std::optional<SteadyClock::time_point> retryAt;  // none: try at the next write
  bool failing = false;                      // writes failed while the file was writable
  std::string lastError;
  std::set<std::string, std::less<>> keysNamed;  // logged during this outage
};

void KeyValueStore::Impl::Open() {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  sawNothing = !fs::exists(path, error);
  Attempt attempt = TryWritable(path, lock);
  if (attempt.notOurs) {
    const fs::path aside = AsidePath(path);
    if (const std::error_code moveError = store_file::MoveAside(path, aside)) {
      spdlog::error("save store '{}' {}, and moving it to '{}' failed ({}); progress is not being saved: "
                    "it is kept in memory for this run",
                    Name(), attempt.problem, aside.string(), moveError.message());
      return;
    }
    spdlog::error("save store '{}' {}; moved it to '{}' and started a fresh store", Name(), attempt.problem,
                  aside.string());
    sawNothing = true;
    attempt = TryWritable(path, lock);
  }
  if (attempt.db) {
    UseWritable(std::move(attempt.db));
    return;
  }
  // The file stays as it is: show what it holds, write nothing into it.
  mayReopen = !attempt.anotherCopy && !attempt.notOurs;
  std::string unreadable;
  if (!sawNothing) {
    try {
      UseSnapshot();
    } catch (const std::exception& readError) {
      unreadable = readError.what();
      mayReopen = false;
    }
  }
  if (attempt.anotherCopy) {
    heldByAnother = true;
    spdlog::error("save store '{}' {}: this copy {} and saves nothing", Name(), attempt.problem,
                  unreadable.empty() ? "shows the saved progress" : "cannot read it, starts from nothing");
    return;
  }
  spdlog::error("save store '{}' {}; progress is not being saved: new values are kept in memory {}{}", Name(),
                attempt.problem, mayReopen ? "and written once the file takes them" : "for this run",
                unreadable.empty() ? ""
                                   : fmt::format("; the file {} either, so this run starts without its progress "
                                                 "and leaves the file as it is",
                                                 unreadable));
}

void KeyValueStore::Impl::UseSnapshot() {
  bool immutable = false;
  db = store_file::OpenSnapshot(path, immutable);
  if (!db) return;  // an empty database: nothing to show
  fileBacked = true;
  get = store_file::Prepare(db.get(), "SELECT type, value FROM kv WHERE key = ?1");
  keysFrom = store_file::Prepare(db.get(), "SELECT key FROM kv WHERE key >= ?1 ORDER BY key");
  // Read past its log, the file may be behind what writing to it would reveal.
  std::error_code error;
  const std::uintmax_t logSize = fs::file_size(path.string() + "-wal", error);
  if (immutable && !error && logSize > 0) mayReopen = false;
}

void KeyValueStore::Impl::UseWritable(Db connection) {
  db = std::move(connection);
  fileBacked = true;
  writable = true;
  mayReopen = false;
  sqlite3_busy_handler(db.get(), &Impl::OnBusy, this);
  sqlite3* raw = db.get();
  set = store_file::Prepare(raw, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
  get = store_file::Prepare(raw, "SELECT type, value FROM kv WHERE key = ?1");
  remove = store_file::Prepare(raw, "DELETE FROM kv WHERE key = ?1");
  removeAll = store_file::Prepare(raw, "DELETE FROM kv");
  keysFrom = store_file::Prepare(raw, "SELECT key FROM kv WHERE key >= ?1 ORDER BY key");
  begin = store_file::Prepare(raw, "BEGIN IMMEDIATE");
  commit = store_file::Prepare(raw, "COMMIT");
  rollback = store_file::Prepare(raw, "ROLLBACK");
  if (!path.empty()) checkpointer = KeyValueStoreCheckpointer::Start(raw, path);
}

void KeyValueStore::Impl::UseMemory() {
  UseWritable(store_file::OpenInMemory());
  fileBacked = false;  // no file: Path() is empty
}

void KeyValueStore::Impl::StopCheckpointer() {
  if (!checkpointer) return;
  sqlite3_wal_hook(db.get(), nullptr, nullptr);
  checkpointer.reset();
}

void KeyValueStore::Impl::Detach() {
  StopCheckpointer();
  for (Statement* statement : {&set, &get, &remove, &removeAll, &keysFrom, &begin, &commit, &rollback}) {
    statement->reset();
  }
  db.reset();
  fileBacked = false;
  writable = false;
}

bool KeyValueStore::Impl::Reopen() {
  // No use trying while the file or its folder says it cannot be written.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (::access(folder.c_str(), W_OK) != 0 || (!sawNothing && ::access(path.c_str(), W_OK) != 0)) return false;
  // The read-only connection goes first: SQLite shares one shared-memory
  // index per file within a process, read-only as long as it is open.
  Detach();
  Attempt attempt = TryWritable(path, lock);
  // Values kept in memory were made over what this run read; a file it never
  // read (made meanwhile by someone else, or replaced) must not get them.
  if (attempt.anotherCopy || attempt.notOurs || (attempt.db && sawNothing && !attempt.created)) {
    mayReopen = false;
    spdlog::error("save store '{}' {}; the values kept in memory are not written into it", Name(),
                  attempt.db ? "was made by someone else meanwhile" : attempt.problem);
    attempt.db.reset();
  }
  if (!attempt.db) {
    if (!sawNothing) {
      try {
        UseSnapshot();
      } catch (const std::exception& readError) {
        spdlog::error("save store '{}' cannot be read any more ({}); keys not changed in this run read as absent",
                      Name(), readError.what());
        mayReopen = false;
      }
    }
    return false;
  }
  UseWritable(std::move(attempt.db));
  failing = true;  // so that catching up is reported
  return true;
}

KeyValueStore::Impl::~Impl() {
  // Its copy of the log ends first, so that the last writes get through.
  StopCheckpointer();
  if (pending.Empty() || FlushAll()) return;
  std::size_t keys = 0;
  pending.ForEachLatest([&](const std::string&, const std::optional<StoreValue>&) { ++keys; });
  spdlog::error("save store '{}': {} changed keys of this run are not saved{}", Name(), keys,
                lastError.empty() ? "" : fmt::format(" ({})", lastError));
}

int KeyValueStore::Impl::OnBusy(void* self, int attempts) {
  const auto* impl = static_cast<const Impl*>(self);
  if (impl->CheckpointHoldsLock() || attempts * kLockPoll >= kLockWait) return 0;
  std::this_thread::sleep_for(kLockPoll);
  return 1;
}

std::optional<StoreValue> KeyValueStore::Impl::Find(std::string_view key) const {
  const StoreValue* queued = nullptr;
  switch (pending.Find(key, &queued)) {
    case PendingWrites::Known::Value:
      return *queued;
    case PendingWrites::Known::Absent:
      return std::nullopt;
    case PendingWrites::Known::Nothing:
      break;
  }
  if (!get) return std::nullopt;
  ResetOnExit reset(get.get());
  int rc = BindText(get.get(), 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(get.get());
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    LogReadFailure(key);
    return std::nullopt;
  }
  switch (sqlite3_column_int(get.get(), 0)) {
    case kIntType:
      return StoreValue(std::in_place_index<kIntType>, sqlite3_column_int(get.get(), 1));
    case kFloatType:
      // SQLite stores a NaN as NULL.
      if (sqlite3_column_type(get.get(), 1) == SQLITE_NULL) return StoreValue(std::numeric_limits<float>::quiet_NaN());
      return StoreValue(static_cast<float>(sqlite3_column_double(get.get(), 1)));
    case kStringType:
      return StoreValue(ColumnText(get.get(), 1));
    default:
      return std::nullopt;
  }
}

void KeyValueStore::Impl::LogReadFailure(std::string_view key) const {
  spdlog::error("save store '{}': cannot read key '{}': {}", Name(), key, sqlite3_errmsg(db.get()));
}

int KeyValueStore::Impl::Step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) lastError = sqlite3_errmsg(db.get());
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int KeyValueStore::Impl::Put(const StoreWrite& write) {
  sqlite3_stmt* statement = write.value ? set.get() : remove.get();
  int rc = BindText(statement, 1, write.key);
  if (write.value && rc == SQLITE_OK) {
    const StoreValue& value = *write.value;
    rc = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (rc == SQLITE_OK) {
      if (const auto* number = std::get_if<kIntType>(&value)) rc = sqlite3_bind_int(statement, 3, *number);
      if (const auto* real = std::get_if<kFloatType>(&value)) rc = sqlite3_bind_double(statement, 3, *real);
      if (const auto* text = std::get_if<kStringType>(&value)) rc = BindText(statement, 3, *text);
    }
  }
  if (rc != SQLITE_OK) {
    lastError = sqlite3_errmsg(db.get());
    sqlite3_clear_bindings(statement);
    return rc;
  }
  rc = Step(statement);
  sqlite3_clear_bindings(statement);
  return rc;
}

template <class Body>
int KeyValueStore::Impl::InTransaction(Body body) {
  int rc = Step(begin.get());
  if (rc == SQLITE_OK) rc = body();
  if (rc == SQLITE_OK) rc = Step(commit.get());
  if (rc != SQLITE_OK && sqlite3_get_autocommit(db.get()) == 0) {
    const std::string error = lastError;  // the rollback's own outcome does not matter
    Step(rollback.get());
    lastError = error;
  }
  return rc;
}

int KeyValueStore::Impl::Commit(const std::vector<StoreWrite>& writes, bool clearFirst) {
  // One statement commits on its own, with no transaction around it.
  if (writes.size() == 1 && !clearFirst) return Put(writes.front());
  if (writes.empty() && clearFirst) return Step(removeAll.get());
  return InTransaction([&] {
    int rc = clearFirst ? Step(removeAll.get()) : SQLITE_OK;
    for (auto it = writes.begin(); rc == SQLITE_OK && it != writes.end(); ++it) rc = Put(*it);
    return rc;
  });
}

WriteResult KeyValueStore::Impl::Write(const std::vector<StoreWrite>& writes, bool clearFirst) {
  if (pending.Empty() && writable && !CheckpointHoldsLock()) {
    const int rc = Commit(writes, clearFirst);
    if (rc == SQLITE_OK && mirror && !mirror->Write(writes, clearFirst)) {
      spdlog::error("save store: its durable copy did not take {} value(s) (out of space?); they are kept for "
                    "this run only", writes.size());
      return WriteResult::KeptInMemory;
    }
    if (rc == SQLITE_OK) return WriteResult::Saved;
    pending.Add(writes, clearFirst);
    OnWriteFailed(rc);
  } else {
    const std::uint64_t id = pending.Add(writes, clearFirst);
    if (!retryAt || SteadyClock::now() >= *retryAt) TryFlush(kCatchUpWrites);
    if (pending.Written(id)) return WriteResult::Saved;
  }
  NameKeptKey(writes);
  return WriteResult::KeptInMemory;
}

bool KeyValueStore::Impl::TryFlush(std::size_t budget) {
  if (!writable && !(mayReopen && Reopen())) {
    retryAt = SteadyClock::now() + kRetryInterval;
    return false;
  }
  if (pending.Empty()) return true;
  if (CheckpointHoldsLock()) return false;
  const std::size_t groups = pending.OldestWithin(budget);
  const int rc = InTransaction([&] {
    int result = SQLITE_OK;
    for (std::size_t i = 0; result == SQLITE_OK && i < groups; ++i) {
      const PendingWrites::Group& group = pending.At(i);
      if (group.clearFirst) result = Step(removeAll.get());
      for (auto it = group.writes.begin(); result == SQLITE_OK && it != group.writes.end(); ++it) {
        result = Put(StoreWrite{it->first, it->second});
      }
    }
    return result;
  });
  if (rc != SQLITE_OK) {
    OnWriteFailed(rc);
    return false;
  }
  pending.DropOldest(groups);
  retryAt.reset();
  if (pending.Empty() && failing) {
    spdlog::info("save store '{}' takes writes again: the values kept in memory are saved", Name());
    failing = false;
    keysNamed.clear();
  }
  return true;
}

bool KeyValueStore::Impl::FlushAll() {
  while (!pending.Empty()) {
    if (!TryFlush(kQuietWrites)) return false;
  }
  return true;
}

void KeyValueStore::Impl::OnWriteFailed(int rc) {
  // Queued behind the checkpointer's full copy of the log: written at the
  // next write after it, nothing is wrong.
  if ((rc & 0xff) == SQLITE_BUSY && CheckpointHoldsLock()) return;
  retryAt = SteadyClock::now() + kRetryInterval;
  if (failing) return;
  failing = true;
  spdlog::error("save store '{}' cannot be written ({}); progress is not being saved: changes are kept in "
                "memory and written once the file takes them",
                Name(), lastError);
}

void KeyValueStore::Impl::NameKeptKey(const std::vector<StoreWrite>& writes) {
  // A batch leads with the caller's key; the rest belongs to it.
  if (!failing || writes.empty() || !keysNamed.insert(writes.front().key).second) return;
  spdlog::warn("save store '{}': key '{}' is not saved yet, only kept in memory", Name(), writes.front().key);
}

KeyValueStore::Batch& KeyValueStore::Batch::SetInt(std::string_view key, std::int32_t value) {
  _writes.push_back({std::string(key), StoreValue(std::in_place_index<kIntType>, value)});
  return *this;
}

KeyValueStore::Batch& KeyValueStore::Batch::SetFloat(std::string_view key, float value) {
  _writes.push_back({std::string(key), StoreValue(std::in_place_index<kFloatType>, value)});
  return *this;
}

KeyValueStore::Batch& KeyValueStore::Batch::SetString(std::string_view key, std::string_view value) {
  _writes.push_back({std::string(key), StoreValue(std::in_place_index<kStringType>, value)});
  return *this;
}

KeyValueStore::Batch& KeyValueStore::Batch::DeleteKey(std::string_view key) {
  _writes.push_back({std::string(key), std::nullopt});
  return *this;
}

KeyValueStore::KeyValueStore(const fs::path& path) : _impl(std::make_unique<Impl>(path)) { _impl->Open(); }
KeyValueStore::KeyValueStore(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

KeyValueStore KeyValueStore::InMemory() {
  auto impl = std::make_unique<Impl>(fs::path());
  impl->UseMemory();
  return KeyValueStore(std::move(impl));
}
KeyValueStore KeyValueStore::Mirrored(std::unique_ptr<KeyValueStoreMirror> mirror) {
  auto impl = std::make_unique<Impl>(fs::path());
  impl->UseMemory();
  std::vector<StoreWrite> values;
  for (auto& [key, value] : mirror->Load()) values.push_back({std::move(key), std::move(value)});
  if (!values.empty() && impl->Commit(values, false) != SQLITE_OK) {
    spdlog::error("save store: cannot take its saved values in: {}", sqlite3_errmsg(impl->db.get()));
  }
  impl->mirror = std::move(mirror);
  return KeyValueStore(std::move(impl));
}
KeyValueStore::~KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;

WriteResult KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  return Apply(Batch().SetInt(key, value));
}

WriteResult KeyValueStore::SetFloat(std::string_view key, float value) {
  return Apply(Batch().SetFloat(key, value));
}

WriteResult KeyValueStore::SetString(std::string_view key, std::string_view value) {
  return Apply(Batch().SetString(key, value));
}

WriteResult KeyValueStore::Apply(const Batch& batch) {
  return _impl->Write(batch._writes, false);
}

WriteResult KeyValueStore::DeleteKey(std::string_view key) {
  return Apply(Batch().DeleteKey(key));
}

WriteResult KeyValueStore::DeleteAll() {
  return _impl->Write({}, true);
}

bool KeyValueStore::RetryPendingWrites() {
  return _impl->pending.Empty() || _impl->FlushAll();
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto value = _impl->Find(key);
  const auto* number = value ? std::get_if<kIntType>(&*value) : nullptr;
  return number ? *number : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto value = _impl->Find(key);
  const auto* real = value ? std::get_if<kFloatType>(&*value) : nullptr;
  return real ? *real : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto value = _impl->Find(key);
  auto* text = value ? std::get_if<kStringType>(&*value) : nullptr;
  return text ? std::move(*text) : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return _impl->Find(key).has_value();
}

std::vector<std::string> KeyValueStore::KeysWithPrefix(std::string_view prefix) const {
  std::set<std::string, std::less<>> keys;
  sqlite3_stmt* keysFrom = _impl->keysFrom.get();
  if (keysFrom && !_impl->pending.ClearsFile()) {
    ResetOnExit reset(keysFrom);
    int rc = BindText(keysFrom, 1, prefix);
    while (rc == SQLITE_OK && (rc = sqlite3_step(keysFrom)) == SQLITE_ROW) {
      std::string key = ColumnText(keysFrom, 0);
      if (!key.starts_with(prefix)) break;
      keys.insert(std::move(key));
      rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) _impl->LogReadFailure(fmt::format("{}...", prefix));
  }
  _impl->pending.ForEachLatest([&](const std::string& key, const std::optional<StoreValue>& value) {
    if (!key.starts_with(prefix)) return;
    if (value) {
      keys.insert(key);
    } else {
      keys.erase(key);
    }
  });
  return {keys.begin(), keys.end()};
}

bool KeyValueStore::HeldByAnotherCopy() const { return _impl->heldByAnother; }

const fs::path& KeyValueStore::Path() const {
  static const fs::path none;
  return _impl->fileBacked ? _impl->path : none;
}

std::filesystem::path DefaultStorePath() { return DataFilePath("save.db"); }

namespace {

std::optional<KeyValueStore>& CurrentStore() {
  static std::optional<KeyValueStore> store;
  return store;
}

// The file the process-wide store was asked to use, whether or not it could open it; empty
// for a throw-away store.
fs::path& CurrentStoreFile() {
  static fs::path file;
  return file;
}

}  // namespace

KeyValueStore& PlatformStore() {
  auto& store = CurrentStore();
#ifdef __EMSCRIPTEN__
  // A page has no file that lasts: its local storage does, and takes each write at once.
  if (!store) store.emplace(KeyValueStore::Mirrored(std::make_unique<BrowserStorage>()));
#else
  if (!store) {
    CurrentStoreFile() = DefaultStorePath();
    store.emplace(CurrentStoreFile());
  }
#endif
  return *store;
}

namespace {

// The old store is closed first: it may be the same file, which a process
// opens once. Assigning keeps the object where references point.
template <class Make>
KeyValueStore& ReplaceCurrentStore(Make make) {
  auto& store = CurrentStore();
  if (!store) return store.emplace(make());
  { const KeyValueStore closing = std::move(*store); }
  *store = make();
  return *store;
}

}  // namespace

KeyValueStore& OpenPlatformStore(const std::filesystem::path& path) {
  CurrentStoreFile() = path;
  return ReplaceCurrentStore([&] { return KeyValueStore(path); });
}

KeyValueStore& OpenThrowAwayPlatformStore() {
  CurrentStoreFile().clear();
  return ReplaceCurrentStore([] { return KeyValueStore::InMemory(); });
}

std::optional<std::filesystem::path> PlatformFileBesideStore(std::string_view fileName) {
  if (!CurrentStore()) return DataFilePath(fileName);
  const fs::path& save = CurrentStoreFile();
  // The copy that holds the save writes the files that go with it; a second one saves nothing.
  if (save.empty() || CurrentStore()->HeldByAnotherCopy()) return std::nullopt;
  if (save == DefaultStorePath()) return DataFilePath(fileName);
  return save.parent_path() / (save.stem().string() + "." + std::string(fileName));
}

void RetryPendingPlatformWrites() {
  if (auto& store = CurrentStore()) store->RetryPendingWrites();
}

std::optional<std::filesystem::path> UnsavedPlatformStore() {
  auto& store = CurrentStore();
  if (!store || store->RetryPendingWrites()) return std::nullopt;
  return CurrentStoreFile();
}

}  // namespace engine
