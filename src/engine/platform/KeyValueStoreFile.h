#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

struct sqlite3;
struct sqlite3_stmt;

// The key-value store's file on disk, below KeyValueStore: opening, checking,
// creating, moving aside and locking it. Only the store uses this.
namespace engine::store_file {

struct CloseDb {
  void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// The file is shown not to be a store of ours (not a database, another
/// program's, a newer format, damaged): it may be moved aside.
class NotOurFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The file cannot be used now (locked, disk full, read-only, I/O error) but
/// may well be fine: it must stay where it is, untouched.
class FileUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws the error that SQLite's result `rc` on `db` stands for.
[[noreturn]] void Fail(sqlite3* db, int rc, std::string_view doing);

Statement Prepare(sqlite3* db, const char* sql);

/// Opens an existing store for reading and writing, turning an empty database
/// into a store. Throws NotOurFile or FileUnavailable.
Db OpenWritable(const std::filesystem::path& path);

/// A new, empty store in memory, gone when closed.
Db OpenInMemory();

/// Another connection to a store that OpenWritable opened already.
Db OpenAnotherConnection(const std::filesystem::path& path);

/// Writes the first frame of a log that a checkpoint emptied, changing nothing.
void StartLogOver(sqlite3* db);

/// Opens an existing store read-only; null when it holds no store yet.
/// `immutable`: opened without the write-ahead log (the folder allows no
/// shared-memory file), so changes still in the log are not seen. Throws
/// NotOurFile or FileUnavailable.
Db OpenSnapshot(const std::filesystem::path& path, bool& immutable);

/// Creates a new, empty store at `path` in one step: it is built under a
/// temporary name beside it and linked into place, so no one ever sees a
/// half-made store there. Nothing happens when `path` exists already.
/// Empty when done, else what went wrong.
std::string CreateAtomically(const std::filesystem::path& path);

/// Moves the file together with its write-ahead log and index, which belong to it.
std::error_code MoveAside(const std::filesystem::path& from, const std::filesystem::path& to);

/// One copy of the game at a time writes a store: each holds an exclusive
/// lock on a file beside the store for as long as it has the store open.
class StoreLock {
 public:
  enum class State { Held, HeldByAnother, Unavailable };

  StoreLock() = default;
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;

  /// Takes the lock of the store at `path` unless held already. `problem`
  /// says why, when the lock file cannot be opened.
  State Acquire(const std::filesystem::path& path, std::string& problem);
  bool Held() const { return _fd >= 0; }

 private:
  int _fd = -1;
};

}  // namespace engine::store_file
