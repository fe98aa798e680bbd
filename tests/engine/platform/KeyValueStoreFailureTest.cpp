/*
 * Puts a KeyValueStore in front of a file it cannot write, through locks, a file size limit,
 * permissions, a second copy or a kill, and checks that no progress is lost and no save is moved
 * aside. The store or its obstacle runs in child processes, which report failed checks by exit
 * code, while pipes fix the order of steps between them and the test. The usual path is: make a
 * save, block it, see writes answered with KeptInMemory, lift the block, retry. The test then
 * opens the file afresh to see what really reached it.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTestFiles.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::WriteResult;
using test::ChildProcess;
using test::MovedAsideFiles;
using test::Pipe;

// Log lines (captured since the last call) that contain `text`.
int LinesWith(const std::vector<std::string>& lines, const std::string& text) {
  int count = 0;
  // A line that holds the text twice still counts once.
  for (const auto& line : lines) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

// The store is local, so it is closed again before the caller locks the file or changes its
// permissions. A failed ASSERT here leaves only this helper, not the calling test.
void MakeStoreWithProgress(const fs::path& path, int progress) {
  KeyValueStore store(path);
  ASSERT_EQ(store.SetInt("progress", progress), WriteResult::Saved);
}

// Reads through a new store, so the answer comes from the file and not from values another store
// holds in memory; -1 stands for a missing key.
int StoredProgress(const fs::path& path) {
  KeyValueStore store(path);
  return store.GetInt("progress", -1);
}

// What a store that cannot write its file must do, checked inside a child
// process; each failed check exits with its own code. The file has
// "progress" = 1; `makeWritable` is asked for between writing in memory and
// trying again.
int KeepsProgressInMemoryUntilTheFileTakesIt(const fs::path& path, Pipe& ready, Pipe& writable,
                                             bool expectReadable = true) {
  // Leaves only the lines of this store for the count below.
  engine::log::TakeCaptured();
  KeyValueStore store(path);
  if (expectReadable && store.GetInt("progress") != 1) return 2;
  if (store.SetInt("progress", 2) != WriteResult::KeptInMemory) return 3;
  if (store.SetString("name", "kept") != WriteResult::KeptInMemory) return 4;
  // Reads must give the refused values, not the older ones in the file.
  if (store.GetInt("progress") != 2 || store.GetString("name") != "kept") return 5;
  const auto lines = engine::log::TakeCaptured();
  // Two writes were refused, yet the log may say so only once.
  if (LinesWith(lines, "not being saved") != 1) return 6;
  // The handover: ready tells the test that the in-memory part is done, and the child then blocks
  // until the test has made the file writable. Retrying earlier would meet the same obstacle.
  if (!ready.Send() || !writable.Receive()) return 7;
  if (!store.RetryPendingWrites()) return 8;
  // A new key after the retry shows that the store has gone back to writing directly, not just
  // emptied its backlog once.
  if (store.SetInt("after", 3) != WriteResult::Saved) return 9;
  return 0;
}

constexpr const char* kChildFailures =
    "2: progress not read, 3/4: a write reported saved, 5: values not kept, 6: not said once, "
    "7: no signal, 8: retry failed, 9: not writing again";

TEST(KeyValueStoreLocked, AWriteLockOfAnotherConnectionKeepsWritesInMemoryUntilItEnds) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  MakeStoreWithProgress(path, 1);
  Pipe locked, release, ready, writable;
  ChildProcess holder([&] {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 1;
    // IMMEDIATE takes the write lock at once instead of at the first write, and it still lets
    // others read, so the game can see progress = 1 while its own writes are refused.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return 2;
    if (!locked.Send() || !release.Receive()) return 3;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The same pipe carries a second message, now meaning that the lock is gone.
    locked.Send();
    // Stays alive with its connection open, so the game's retry has to work beside another
    // connection.
    for (;;) pause();
  });
  ASSERT_TRUE(locked.Receive());
  ChildProcess game([&] { return KeepsProgressInMemoryUntilTheFileTakesIt(path, ready, writable); });
  // The streamed part is evaluated only when the assertion fails, so the exit code is not asked
  // for while the game is still waiting on writable.
  ASSERT_TRUE(ready.Receive()) << "exit " << game.ExitCode() << "; " << kChildFailures;
  release.Send();
  // Without this wait the game could be told to retry before the rollback has happened.
  ASSERT_TRUE(locked.Receive());
  writable.Send();
  EXPECT_EQ(game.ExitCode(), 0) << kChildFailures;

  EXPECT_TRUE(MovedAsideFiles(dir.Path()).empty());
  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("progress"), 2);
  EXPECT_EQ(store.GetString("name"), "kept");
  EXPECT_EQ(store.GetInt("after"), 3);
}

TEST(KeyValueStoreLocked, AFileLockedWhenTheGameStartsStaysWhereItIsWithItsProgress) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  MakeStoreWithProgress(path, 1);
  Pipe locked, release;
  ChildProcess holder([&] {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 1;
    // Exclusive locking mode keeps every other connection out, readers too.
    if (sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
      return 2;
    }
    if (!locked.Send() || !release.Receive()) return 3;
    return 0;
  });
  ASSERT_TRUE(locked.Receive());
  engine::log::TakeCaptured();
  {
    // This store ends with the block, while the lock is still held, so its 2 never gets a chance
    // to reach the file and the next start reads 1.
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("progress"), 1) << "read as it stands";
    EXPECT_EQ(store.SetInt("progress", 2), WriteResult::KeptInMemory);
    EXPECT_EQ(store.GetInt("progress"), 2);
    const auto lines = engine::log::TakeCaptured();
    EXPECT_EQ(LinesWith(lines, "not being saved"), 1);
    EXPECT_EQ(LinesWith(lines, path.string()), 1);
  }
  release.Send();
  // The holder returns without a rollback; the end of its process drops the lock, so it must be
  // waited for before the file is read again.
  EXPECT_EQ(holder.ExitCode(), 0);

  EXPECT_TRUE(MovedAsideFiles(dir.Path()).empty());
  EXPECT_EQ(StoredProgress(path), 1) << "the next start has the progress";
}

TEST(KeyValueStoreFullDisk, WritesFailingWhileRunningAreKeptNamedOnceAndWrittenLater) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  ChildProcess game([&] {
    signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
    KeyValueStore store(path);
    // Saved before the limit is set, so the file already exists and the failure comes in the
    // middle of a run.
    if (store.SetInt("progress", 1) != WriteResult::Saved) return 1;
    engine::log::TakeCaptured();
    // No file may grow any more: the next commit cannot append to the log.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 0. The hard one stays, because the process could not otherwise
    // raise the limit again without privileges. The limit belongs to this child alone, so the test
    // process can still write.
    const rlimit full{0, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    if (store.SetInt("progress", 2) != WriteResult::KeptInMemory) return 2;
    // A second refused write to the same key: the later value, 3, is the one that must be read
    // back and finally written.
    if (store.SetInt("progress", 3) != WriteResult::KeptInMemory) return 3;
    if (store.SetString("name", "kept") != WriteResult::KeptInMemory) return 4;
    if (store.GetInt("progress") != 3) return 5;
    const auto lines = engine::log::TakeCaptured();
    if (LinesWith(lines, "not being saved") != 1) return 6;
    // 'progress' was refused twice but may be named only once, and 'name' once as well.
    if (LinesWith(lines, "'progress'") != 1 || LinesWith(lines, "'name'") != 1) return 7;
    setrlimit(RLIMIT_FSIZE, &limit);
    if (!store.RetryPendingWrites()) return 8;
    if (LinesWith(engine::log::TakeCaptured(), "takes writes again") != 1) return 9;
    return 0;
  });
  EXPECT_EQ(game.ExitCode(), 0) << "1: first write failed, 2-4: a failed write reported saved, 5: value lost, "
                                   "6: not said once, 7: keys not named once, 8: retry failed, 9: recovery not said";
  EXPECT_TRUE(MovedAsideFiles(dir.Path()).empty());
  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("progress"), 3);
  EXPECT_EQ(store.GetString("name"), "kept");
}

TEST(KeyValueStoreFullDisk, AFullDiskAtStartKeepsTheSaveAndItsProgress) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  MakeStoreWithProgress(path, 1);
  Pipe ready, writable;
  ChildProcess game([&] {
    // The signal's default action would end the process at the first write past the limit.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{0, limit.rlim_max};
    // Set before the store is opened, so here opening itself has to cope with a file that cannot
    // grow.
    setrlimit(RLIMIT_FSIZE, &full);
    // The codes are those of kChildFailures; 4 does not occur, as no second key is written.
    const int outcome = [&] {
      engine::log::TakeCaptured();
      KeyValueStore store(path);
      if (store.GetInt("progress") != 1) return 2;
      if (store.SetInt("progress", 2) != WriteResult::KeptInMemory) return 3;
      if (store.GetInt("progress") != 2) return 5;
      if (LinesWith(engine::log::TakeCaptured(), "not being saved") != 1) return 6;
      if (!ready.Send() || !writable.Receive()) return 7;
      setrlimit(RLIMIT_FSIZE, &limit);
      if (!store.RetryPendingWrites()) return 8;
      return 0;
    }();
    return outcome;
  });
  ASSERT_TRUE(ready.Receive()) << "exit " << game.ExitCode() << "; " << kChildFailures;
  EXPECT_TRUE(MovedAsideFiles(dir.Path()).empty());
  writable.Send();
  EXPECT_EQ(game.ExitCode(), 0) << kChildFailures;
  EXPECT_TRUE(MovedAsideFiles(dir.Path()).empty());
  EXPECT_EQ(StoredProgress(path), 2);
}

// Permissions do not stop root, so a root test run makes the child nobody.
bool BecomeUnprivileged() {
  if (geteuid() != 0) return true;
  // The order is fixed: once the user id is given up, the process may no longer change its groups,
  // so setuid comes last.
  return setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
}

// One way for a save to be read-only. The permissions are applied after the save is made and
// lifted again before the retry.
struct ReadOnlyCase {
  const char* name;
  fs::perms folder;  // while read-only
  fs::perms file;
};

class KeyValueStoreReadOnly : public testing::TestWithParam<ReadOnlyCase> {};

TEST_P(KeyValueStoreReadOnly, ShowsTheProgressKeepsNewValuesAndWritesThemOnceItCan) {
  test::TempDir dir;
  const fs::path folder = dir / "saves";
  const fs::path path = folder / "save.db";
  MakeStoreWithProgress(path, 1);
  // Lets the child pass through the temporary folder after it has become another user.
  fs::permissions(dir.Path(), fs::perms::all);
  if (geteuid() == 0) {
    // The child, as nobody, owns the file; the folder stays root's.
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    // The lock file beside the save is handed over too; the assertion means that it must still be
    // there after the first store has closed.
    ASSERT_EQ(chown((path.string() + ".lock").c_str(), 65534, 65534), 0);
  }
  // Both rows keep the folder's enter bits, so the file below can still be reached to change its
  // own permissions.
  fs::permissions(folder, GetParam().folder);
  fs::permissions(path, GetParam().file);
  Pipe ready, writable;
  ChildProcess game([&] {
    // Dropped in the child only, since the test process needs its rights to restore the
    // permissions later.
    if (!BecomeUnprivileged()) return 1;
    return KeepsProgressInMemoryUntilTheFileTakesIt(path, ready, writable);
  });
  ASSERT_TRUE(ready.Receive()) << "exit " << game.ExitCode() << "; 1: cannot drop root, " << kChildFailures;
  EXPECT_TRUE(MovedAsideFiles(folder).empty());
  fs::permissions(folder, fs::perms::all);
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  writable.Send();
  EXPECT_EQ(game.ExitCode(), 0) << kChildFailures;

  EXPECT_TRUE(MovedAsideFiles(folder).empty());
  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("progress"), 2);
  EXPECT_EQ(store.GetString("name"), "kept");
}

// Without write bits no file can be created in the folder, which stops SQLite from adding the
// files it keeps beside a database, even where the database file itself is writable.
constexpr fs::perms kReadAndEnter =
    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
    fs::perms::others_read | fs::perms::others_exec;
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreReadOnly,
    testing::Values(ReadOnlyCase{"ReadOnlyFile", fs::perms::all, kReadOnly},
                    ReadOnlyCase{"ReadOnlyFolder", kReadAndEnter, fs::perms::owner_read | fs::perms::owner_write}),
    [](const testing::TestParamInfo<ReadOnlyCase>& param) { return std::string(param.param.name); });

TEST(KeyValueStoreTwoCopies, TheSecondCopyReadsTheSaveButWritesNothingIntoIt) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  Pipe firstOpened, firstMayClose;
  ChildProcess first([&] {
    KeyValueStore store(path);
    if (store.SetInt("progress", 1) != WriteResult::Saved) return 1;
    if (!firstOpened.Send() || !firstMayClose.Receive()) return 2;
    // The first copy keeps its store open during the whole life of the second, then proves that it
    // can still write.
    return store.SetInt("progress", 3) == WriteResult::Saved ? 0 : 3;
  });
  ASSERT_TRUE(firstOpened.Receive());
  ChildProcess second([&] {
    engine::log::TakeCaptured();
    KeyValueStore store(path);
    if (store.GetInt("progress") != 1) return 1;
    if (store.SetInt("progress", 2) != WriteResult::KeptInMemory) return 2;
    if (store.GetInt("progress") != 2) return 3;
    if (LinesWith(engine::log::TakeCaptured(), "another copy of the game") != 1) return 4;
    return 0;
  });
  EXPECT_EQ(second.ExitCode(), 0) << "1: first's progress not shown, 2: wrote, 3: value not kept, 4: not said";
  // Sent only after the second copy has exited, so the two overlap for all of its checks.
  firstMayClose.Send();
  EXPECT_EQ(first.ExitCode(), 0);

  EXPECT_TRUE(MovedAsideFiles(dir.Path()).empty());
  // 3 is the first copy's last value; a 2 would mean that the second copy had written.
  EXPECT_EQ(StoredProgress(path), 3);
}

TEST(KeyValueStoreTwoCopies, StartingTogetherOnAMissingSaveNeitherMovesTheOthersAside) {
  // Which copy comes first depends on timing, so the race is run repeatedly, each time on a new
  // folder.
  for (int round = 0; round < 20; ++round) {
    test::TempDir dir;
    const fs::path path = dir / "save.db";
    Pipe go;
    auto copy = [&](int progress) {
      // progress is captured by value because the parameter ends with the call to copy; go and
      // path outlive both children.
      return [&, progress] {
        if (!go.Receive()) return 9;
        KeyValueStore store(path);
        return store.SetInt("progress", progress) == WriteResult::Saved ? 0 : 1;
      };
    };
    ChildProcess a(copy(1));
    ChildProcess b(copy(2));
    // One message for each child. Both block on the same pipe, so they open the store at nearly
    // the same moment.
    go.Send();
    go.Send();
    const int aSaved = a.ExitCode();
    const int bSaved = b.ExitCode();
    ASSERT_TRUE(aSaved == 0 || aSaved == 1) << aSaved;
    ASSERT_TRUE(bSaved == 0 || bSaved == 1) << bSaved;
    // Both may report success, if one closes before the other opens, but at least one has to.
    ASSERT_TRUE(aSaved == 0 || bSaved == 0) << "neither copy saved";
    ASSERT_TRUE(MovedAsideFiles(dir.Path()).empty()) << "round " << round;
    const int stored = StoredProgress(path);
    // The stored value must belong to a copy that was told Saved. With exits 0 and 1, for example,
    // only 1 is right.
    EXPECT_TRUE((stored == 1 && aSaved == 0) || (stored == 2 && bSaved == 0)) << stored;
  }
}

TEST(KeyValueStoreCreation, AProcessKilledWhileCreatingStoresLeavesNoHalfMadeOne) {
  // Different delays let the kill land at different points of creating a store.
  for (const int delayMs : {1, 2, 4, 7, 11}) {
    test::TempDir dir;
    ChildProcess creator([&] {
      for (int i = 0;; ++i) {
        KeyValueStore store(dir / ("save" + std::to_string(i) + ".db"));
        store.SetInt("made", i);
      }
      return 0;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    creator.Kill();
    creator.Wait();

    engine::log::TakeCaptured();
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      const std::string name = entry.path().filename().string();
      // Files beside the stores, such as lock files, are not stores and must not be opened as
      // such.
      if (!name.ends_with(".db")) continue;
      KeyValueStore store(entry.path());
      EXPECT_EQ(store.Path(), entry.path());
    }
    // A store that was fully made, or properly left unmade, opens without a word, so every line
    // logged here counts as a failure.
    for (const auto& line : engine::log::TakeCaptured()) ADD_FAILURE() << "after " << delayMs << " ms: " << line;
  }
}

}  // namespace
