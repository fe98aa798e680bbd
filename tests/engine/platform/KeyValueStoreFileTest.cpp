/*
 * Checks what a KeyValueStore leaves on disk and what it does with a file it cannot use. The
 * durability tests write in a child process or an earlier store and read back through a new one,
 * so that values have to come from the file. The recovery rows each build an unusable file, which
 * must be moved aside byte for byte while a fresh store takes its place. The last tests cover
 * stores without a file, either because none could be made or because InMemory was asked for.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/StoreTestFiles.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using test::ChildProcess;
using test::MakeOurStore;
using test::MovedAsideFiles;
using test::ReadBytes;
using test::RunSql;
using test::WriteBytes;

TEST(KeyValueStoreDurability, AnotherProcessReadsWhatAClosedStoreWrote) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  ChildProcess writer([&] {
    KeyValueStore store(path);
    store.SetInt("int", -5);
    store.SetFloat("float", 0.25f);
    store.SetString("string", "text");
    store.SetString("replaced", "old");
    // Changes the type of the key as well as its value. Afterwards the old string must be gone, so
    // asking for a string gives the default "none".
    store.SetInt("replaced", 9);
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    return 0;
  });
  ASSERT_TRUE(writer.Started());
  const int status = writer.Wait();
  // Wait gives the raw status, in which the exit code means something only if the process exited
  // by itself.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;

  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("int"), -5);
  EXPECT_EQ(store.GetFloat("float"), 0.25f);
  EXPECT_EQ(store.GetString("string"), "text");
  EXPECT_EQ(store.GetInt("replaced"), 9);
  EXPECT_EQ(store.GetString("replaced", "none"), "none");
  EXPECT_FALSE(store.HasKey("deleted"));
}

TEST(KeyValueStoreDurability, ValueSurvivesSigkillRightAfterSetReturns) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  ChildProcess writer([&] {
    close(pipeFds[0]);
    KeyValueStore store(path);
    store.SetInt("counter", 1);
    store.SetString("name", "before");
    store.SetInt("counter", 2);
    store.SetString("name", "last write");
    const char written = 1;
    if (write(pipeFds[1], &written, 1) != 1) return 1;
    // The store is never destroyed, so nothing that closing might write can help the values onto
    // the disk.
    for (;;) pause();
  });
  // With the test's own write end closed, a writer that dies early makes the read return 0 instead
  // of blocking forever.
  close(pipeFds[1]);
  ASSERT_TRUE(writer.Started());
  char written = 0;
  ASSERT_EQ(read(pipeFds[0], &written, 1), 1) << "the writer died before signalling";
  close(pipeFds[0]);
  writer.Kill();
  const int status = writer.Wait();
  // Makes sure the kill ended the writer, and not an earlier exit that would have closed the
  // store.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer status " << status;

  KeyValueStore store(path);
  EXPECT_EQ(store.GetInt("counter"), 2);
  EXPECT_EQ(store.GetString("name"), "last write");
}

TEST(KeyValueStoreDurability, ManyWritesStayReadableWhileTheLogIsCopiedBack) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  constexpr int kKeys = 3000;  // several times the log length that starts a copy
  {
    KeyValueStore store(path);
    for (int i = 0; i < kKeys; ++i) store.SetInt("key." + std::to_string(i), i);
    // Rewrites keys 0, 7, 14 and so on up to 2996, 429 in all, as strings over integers.
    for (int i = 0; i < kKeys; i += 7) store.SetString("key." + std::to_string(i), "rewritten");
    EXPECT_EQ(store.GetInt("key.1"), 1);
  }
  KeyValueStore store(path);
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = "key." + std::to_string(i);
    // key.7 must hold the new text and key.8 still 8. The default -1 equals no stored number, so a
    // lost key cannot pass.
    if (i % 7 == 0) {
      ASSERT_EQ(store.GetString(key), "rewritten") << key;
    } else {
      ASSERT_EQ(store.GetInt(key, -1), i) << key;
    }
  }
}

// One kind of file the store must not take over; make builds it at the path the store will be
// given.
struct UnusableFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

class KeyValueStoreRecovery : public testing::TestWithParam<UnusableFile> {};

TEST_P(KeyValueStoreRecovery, UnusableFileIsMovedAsideUnchangedAndAFreshStoreStarts) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  GetParam().make(path);
  const std::string originalBytes = ReadBytes(path);
  // A builder that failed to write would leave nothing to compare, and the byte check below would
  // prove little.
  ASSERT_FALSE(originalBytes.empty());
  engine::log::TakeCaptured();

  {
    KeyValueStore store(path);
    EXPECT_EQ(store.Path(), path);
    // The key that one row puts into a table shaped like the store's own; it must not be taken
    // over.
    EXPECT_FALSE(store.HasKey("old.0"));
    store.SetInt("fresh", 1);
    EXPECT_EQ(store.GetInt("fresh"), 1);
  }

  const auto aside = MovedAsideFiles(dir.Path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), originalBytes);
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("error ")) << lines[0];
  // The closing quote makes this match the original path itself and not a longer name that begins
  // with it.
  EXPECT_NE(lines[0].find(path.string() + "'"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

  // The fresh file is ours: reopening keeps it.
  KeyValueStore reopened(path);
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  // Still the one file from before: the reopened store moved nothing.
  EXPECT_EQ(MovedAsideFiles(dir.Path()).size(), 1u);
  EXPECT_TRUE(engine::log::TakeCaptured().empty());
}

// The rows go from bytes that are no database to files ever closer to a real store. The garbage
// passes its length, 17, because a plain literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, KeyValueStoreRecovery,
    testing::Values(
        UnusableFile{"GarbageBytes",
                     [](const fs::path& p) { WriteBytes(p, std::string("not a database\0\x01\x02", 17) + std::string(5000, 'x')); }},
        UnusableFile{"OtherProgramsDatabase",
                     [](const fs::path& p) {
                       RunSql(p, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
                     }},
        UnusableFile{"OtherProgramsTableOfTheSameShape",
                     [](const fs::path& p) {
                       // Table name and columns fit, but application_id is not set and stays at
                       // SQLite's default of 0, so the shape alone must not be enough.
                       RunSql(p, "CREATE TABLE kv (key TEXT PRIMARY KEY, type INTEGER, value); "
                                 "INSERT INTO kv VALUES ('old.0', 0, 1)");
                     }},
        UnusableFile{"OurIdWithAnotherTable",
                     [](const fs::path& p) {
                       // The reverse of the row above: the id is right and the columns are not.
                       RunSql(p, "CREATE TABLE kv (a, b); PRAGMA application_id = 1397052246; PRAGMA user_version = 1");  // our id
                     }},
        UnusableFile{"OurStoreFromANewerVersion",
                     [](const fs::path& p) {
                       MakeOurStore(p);
                       // The store is complete and valid; only the version, one above the 1 used
                       // in the row before, makes it unusable.
                       RunSql(p, "PRAGMA user_version = 2");
                     }},
        UnusableFile{"OurStoreWithADamagedPage",
                     [](const fs::path& p) {
                       MakeOurStore(p);
                       std::string bytes = ReadBytes(p);
                       ASSERT_GE(bytes.size(), 8192u);
                       // Overwrites bytes 4096 to 8191. The first 4096, with SQLite's file header,
                       // stay whole, so the damage does not show in the header.
                       bytes.replace(4096, 4096, std::string(4096, '\xA5'));
                       WriteBytes(p, bytes);
                     }}),
    [](const testing::TestParamInfo<UnusableFile>& param) { return std::string(param.param.name); });

TEST(KeyValueStoreFallback, KeepsValuesInMemoryWhenNoFileCanBeCreated) {
  test::TempDir dir;
  // A plain file in the place of the parent folder stops the folder from being created, even when
  // the tests run as root.
  WriteBytes(dir / "file", "a file where a folder should be");
  const fs::path path = dir / "file" / "save.db";
  engine::log::TakeCaptured();

  KeyValueStore store(path);
  // An empty path is how a store tells that it has no file behind it.
  EXPECT_TRUE(store.Path().empty());
  store.SetString("k", "v");
  EXPECT_EQ(store.GetString("k"), "v");
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(path.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("memory"), std::string::npos) << lines[0];
}

}  // namespace

namespace {

// Bot runs and content checks play on it: it behaves as a store, touches no
// file, and a fresh one holds nothing of the last.
TEST(KeyValueStoreInMemory, HoldsValuesForItsLifeOnlyAndTouchesNoFile) {
  {
    KeyValueStore store = KeyValueStore::InMemory();
    EXPECT_TRUE(store.Path().empty());
    // Saved, not KeptInMemory: for this kind of store memory is the intended place, so no write is
    // left pending.
    EXPECT_EQ(store.SetInt("progress", 3), engine::WriteResult::Saved);
    EXPECT_EQ(store.SetString("name", "bot"), engine::WriteResult::Saved);
    EXPECT_EQ(store.GetInt("progress"), 3);
    // The keys come back sorted, not in the order they were written.
    EXPECT_EQ(store.KeysWithPrefix(""), (std::vector<std::string>{"name", "progress"}));
    EXPECT_TRUE(store.RetryPendingWrites());
  }
  // Made after the first store is gone, to show that the two share no state.
  KeyValueStore fresh = KeyValueStore::InMemory();
  EXPECT_FALSE(fresh.HasKey("progress"));
}

}  // namespace
