#include "engine/platform/KeyValueStoreFile.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine::store_file {
namespace {

namespace fs = std::filesystem;

// Marks a SQLite file as one of our stores ("SESV" in the file header).
constexpr std::int64_t kApplicationId = 0x53455356;
constexpr std::int64_t kStoreVersion = 1;

// Another process holding the file only briefly (a backup tool, a second
// copy of the game opening it) is waited for at start, not in play.
constexpr int kOpenBusyTimeoutMs = 250;

std::error_code LastError() { return {errno, std::generic_category()}; }

template <class OnRow>
void ForEachRow(sqlite3* db, const char* sql, OnRow onRow) {
  Statement statement = Prepare(db, sql);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
  if (rc != SQLITE_DONE) Fail(db, rc, "read");
}

std::int64_t QueryInt(sqlite3* db, const char* sql) {
  std::int64_t value = 0;
  ForEachRow(db, sql, [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
  return value;
}

std::vector<std::string> QueryTexts(sqlite3* db, const char* sql) {
  std::vector<std::string> texts;
  ForEachRow(db, sql, [&](sqlite3_stmt* row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    texts.emplace_back(text ? text : "");
  });
  return texts;
}

void Execute(sqlite3* db, const std::string& sql) {
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc, "written");
}

Db Connect(const std::string& name, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) Fail(raw, rc, "opened");
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kOpenBusyTimeoutMs);
  return db;
}

enum class Contents { Empty, Store };

// Reads only: a file that turns out not to be ours is left exactly as it was.
Contents Check(sqlite3* db) {
  const std::int64_t applicationId = QueryInt(db, "PRAGMA application_id");
  const std::int64_t version = QueryInt(db, "PRAGMA user_version");
  const std::int64_t objects = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (applicationId == 0 && version == 0 && objects == 0) return Contents::Empty;
  if (applicationId != kApplicationId) {
    throw NotOurFile(fmt::format("belongs to another program (application id {:#x})", applicationId));
  }
  if (version != kStoreVersion) {
    throw NotOurFile(fmt::format("has store version {}, this build reads version {}", version, kStoreVersion));
  }
  if (QueryTexts(db, "SELECT name FROM pragma_table_info('kv')") !=
      std::vector<std::string>{"key", "type", "value"}) {
    throw NotOurFile("has no key-value table of the expected shape");
  }
  // Saves are small, so a full page check costs little and keeps a damaged
  // file from failing key by key later.
  const std::vector<std::string> problems = QueryTexts(db, "PRAGMA quick_check");
  if (problems != std::vector<std::string>{"ok"}) {
    throw NotOurFile(fmt::format("is damaged: {}", problems.empty() ? "no check result" : problems.front()));
  }
  return Contents::Store;
}

// One transaction: a reader sees no store or all of it.
void CreateSchema(sqlite3* db) {
  Execute(db, fmt::format("BEGIN IMMEDIATE;"
                          "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
                          "PRAGMA application_id = {};"
                          "PRAGMA user_version = {};"
                          "COMMIT",
                          kApplicationId, kStoreVersion));
}

// Characters that would end the path part of a URI, or start an escape.
std::string FileUri(const fs::path& path) {
  std::string uri = "file:";
  for (const char c : path.string()) {
    if (c == '%' || c == '?' || c == '#') {
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      uri += c;
    }
  }
  return uri;
}

void RemoveWithSidecars(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ignored);
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void FinalizeStatement::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void Fail(sqlite3* db, int rc, std::string_view doing) {
  const std::string detail = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
      throw NotOurFile(fmt::format("is not a save store ({})", detail));
    case SQLITE_CORRUPT:
      throw NotOurFile(fmt::format("is damaged ({})", detail));
    default:
      throw FileUnavailable(fmt::format("cannot be {} ({})", doing, detail));
  }
}

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc, "read");
  return Statement(statement);
}

Db OpenWritable(const fs::path& path) {
  Db db = Connect(path.string(), SQLITE_OPEN_READWRITE);
  if (sqlite3_db_readonly(db.get(), "main") == 1) throw FileUnavailable("is read-only");
  // A file that turns out not to be ours must be moved aside exactly as it
  // was, so closing may not checkpoint a write-ahead log into it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Check(db.get()) == Contents::Empty) CreateSchema(db.get());
  // WAL with NORMAL sync: a commit is a log append without fsync, yet it
  // survives the program being killed (only power loss may undo the last ones).
  // The size limit shrinks the log file again after a burst of writes.
  Execute(db.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 4194304");
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  // The log begins here, while the game starts, rather than at its first save.
  sqlite3_exec(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  StartLogOver(db.get());
  return db;
}

Db OpenInMemory() {
  Db db = Connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  CreateSchema(db.get());
  return db;
}

Db OpenAnotherConnection(const fs::path& path) {
  Db db = Connect(path.string(), SQLITE_OPEN_READWRITE);
  // A connection only joins the log once it has read the file.
  QueryTexts(db.get(), "PRAGMA journal_mode");
  return db;
}

void StartLogOver(sqlite3* db) {
  // Rewrites the header page with the version it already holds.
  sqlite3_exec(db, fmt::format("PRAGMA user_version = {}", kStoreVersion).c_str(), nullptr, nullptr, nullptr);
}

Db OpenSnapshot(const fs::path& path, bool& immutable) {
  // Without a log the file alone holds everything and is read as it stands.
  // With one, the store is read through the shared-memory file of the writer
  // (another copy of the game) if there is one. A reader never makes either
  // file: made by a reader, it would keep the save's read-only mode and
  // refuse a later writer.
  std::error_code error;
  const std::uintmax_t logSize = fs::file_size(path.string() + "-wal", error);
  immutable = error || logSize == 0;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  const std::string uri = FileUri(path);
  Db db;
  if (!immutable) {
    try {
      db = Connect(uri + "?mode=ro&readonly_shm=1", flags);
      if (Check(db.get()) == Contents::Empty) return nullptr;
      return db;
    } catch (const FileUnavailable&) {
      immutable = true;
    }
  }
  db = Connect(uri + "?immutable=1", flags);
  if (Check(db.get()) == Contents::Empty) return nullptr;
  return db;
}

namespace {

int PutInPlace(const std::string& temporary, const fs::path& path) {
#ifdef __EMSCRIPTEN__
  // Emscripten's file systems have no hard links, and no other process shares them: nothing
  // can make the store between the look and the rename.
  std::error_code error;
  if (fs::exists(path, error)) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(temporary.c_str(), path.c_str());
#else
  return ::link(temporary.c_str(), path.c_str());
#endif
}

}  // namespace

std::string CreateAtomically(const fs::path& path) {
  std::string temporary = path.string() + ".new-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fmt::format("cannot be created ({})", LastError().message());
  ::close(fd);
  std::string problem;
  try {
    Db db = Connect(temporary, SQLITE_OPEN_READWRITE);
    // The log mode is part of the file, so the store is born in it; closing
    // copies everything into the file itself.
    Execute(db.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    CreateSchema(db.get());
  } catch (const std::exception& error) {
    problem = fmt::format("cannot be created: a new store {}", error.what());
  }
  // Unlike a rename, a link never replaces a store another copy made meanwhile.
  if (problem.empty() && PutInPlace(temporary, path) != 0 && errno != EEXIST) {
    problem = fmt::format("cannot be created ({})", LastError().message());
  }
  RemoveWithSidecars(temporary);
  if (problem.empty()) SyncFolder(path.has_parent_path() ? path.parent_path() : fs::path("."));
  return problem;
}

std::error_code MoveAside(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path sibling = from.string() + suffix;
    if (!error && fs::exists(sibling, error)) fs::rename(sibling, to.string() + suffix, error);
  }
  return error;
}

StoreLock::~StoreLock() {
  if (_fd >= 0) ::close(_fd);
}

StoreLock::StoreLock(StoreLock&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  std::swap(_fd, other._fd);
  return *this;
}

StoreLock::State StoreLock::Acquire(const fs::path& path, std::string& problem) {
  if (Held()) return State::Held;
  // A file of its own, not the store: the store may be moved aside and made
  // again while the lock is held, and closing any other descriptor of the
  // store would drop SQLite's own locks on it.
  const std::string lockFile = path.string() + ".lock";
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fd = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    problem = fmt::format("cannot be locked ({})", LastError().message());
    return State::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK) return State::HeldByAnother;
    problem = fmt::format("cannot be locked ({})", std::error_code(reason, std::generic_category()).message());
    return State::Unavailable;
  }
  _fd = fd;
  return State::Held;
}

}  // namespace engine::store_file
