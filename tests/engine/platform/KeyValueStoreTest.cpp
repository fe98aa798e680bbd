/*
 * Checks the key-value store on a real file, the rule that picks its default path, and the one
 * store shared by the whole process. A table pairs each way of writing a key with what the three
 * typed reads must then return, and the same table is checked on the open store and again after
 * reopening the file. The path tests change environment variables, which the whole process shares,
 * so a scoped helper puts them back after each case.
 */
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

// The three defaults differ from every value in the table and from zero and empty text, so a read
// that fell back to its default cannot pass for a stored value.
constexpr std::int32_t kIntDefault = 7;
constexpr float kFloatDefault = 2.5f;
const std::string kStringDefault = "default";

// What each typed read of the key returns; nullopt means the read's default.
struct TypedCase {
  std::string key;
  std::function<void(KeyValueStore&, const std::string&)> write;  // null: key never written
  std::optional<std::int32_t> asInt;
  std::optional<float> asFloat;
  std::optional<std::string> asString;
};

std::vector<TypedCase> TypedCases() {
  using S = KeyValueStore&;
  using K = const std::string&;
  // A value is readable only as the type last written: 3.0f must not turn into an int, and a
  // string written over an int hides the int. The length 10 is 8 bytes for the four Cyrillic
  // letters, one zero byte and the x. The key with a quote in it must be stored as plain data, not
  // run as SQL.
  return {
      {"absent", nullptr, {}, {}, {}},
      {"int", [](S s, K k) { s.SetInt(k, 42); }, 42, {}, {}},
      {"lowest int", [](S s, K k) { s.SetInt(k, std::numeric_limits<std::int32_t>::min()); },
       std::numeric_limits<std::int32_t>::min(), {}, {}},
      {"float", [](S s, K k) { s.SetFloat(k, 1.5f); }, {}, 1.5f, {}},
      {"whole float", [](S s, K k) { s.SetFloat(k, 3.0f); }, {}, 3.0f, {}},
      {"float NaN", [](S s, K k) { s.SetFloat(k, std::numeric_limits<float>::quiet_NaN()); }, {},
       std::numeric_limits<float>::quiet_NaN(), {}},
      {"string", [](S s, K k) { s.SetString(k, "abc"); }, {}, {}, "abc"},
      {"empty string", [](S s, K k) { s.SetString(k, ""); }, {}, {}, ""},
      {"text with NUL", [](S s, K k) { s.SetString(k, std::string("ключ\0x", 10)); }, {}, {},
       std::string("ключ\0x", 10)},
      {"int then string", [](S s, K k) { s.SetInt(k, 1); s.SetString(k, "now text"); }, {}, {}, "now text"},
      {"string then float", [](S s, K k) { s.SetString(k, "x"); s.SetFloat(k, -0.5f); }, {}, -0.5f, {}},
      {"key'); DROP TABLE kv; --", [](S s, K k) { s.SetInt(k, 5); }, 5, {}, {}},
  };
}

void ExpectReads(const KeyValueStore& store, const TypedCase& c) {
  SCOPED_TRACE(c.key);
  // The key exists even when a read of another type returns its default, so HasKey depends only on
  // whether something was written.
  EXPECT_EQ(store.HasKey(c.key), c.write != nullptr);
  EXPECT_EQ(store.GetInt(c.key, kIntDefault), c.asInt.value_or(kIntDefault));
  EXPECT_THAT(store.GetFloat(c.key, kFloatDefault), testing::NanSensitiveFloatEq(c.asFloat.value_or(kFloatDefault)));
  EXPECT_EQ(store.GetString(c.key, kStringDefault), c.asString.value_or(kStringDefault));
}

TEST(KeyValueStore, TypedReadsReturnTheValueOnlyForItsOwnTypeAlsoAfterReopening) {
  test::TempDir dir;
  const auto cases = TypedCases();
  {
    KeyValueStore store(dir / "save.db");
    // All keys are written before any is read, so a write that disturbed another key would show
    // up. The inner scope then closes the store before the file is opened again.
    for (const auto& c : cases) {
      if (c.write) c.write(store, c.key);
    }
    for (const auto& c : cases) ExpectReads(store, c);
  }
  KeyValueStore reopened(dir / "save.db");
  for (const auto& c : cases) ExpectReads(reopened, c);
}

TEST(KeyValueStore, ReadsWithoutADefaultGiveZeroAndEmpty) {
  test::TempDir dir;
  KeyValueStore store(dir / "save.db");
  store.SetString("text", "x");
  // The key exists but holds text, so the int read gives 0 just as for a missing key.
  EXPECT_EQ(store.GetInt("text"), 0);
  EXPECT_EQ(store.GetFloat("missing"), 0.0f);
  store.SetInt("number", 3);
  EXPECT_EQ(store.GetString("number"), "");
}

TEST(KeyValueStore, DeleteKeyRemovesOneKeyAndDeleteAllEverything) {
  test::TempDir dir;
  KeyValueStore store(dir / "save.db");
  store.SetInt("a", 1);
  store.SetFloat("b", 2.0f);
  store.SetString("c", "three");

  store.DeleteKey("b");
  // Deleting a key that was never written must leave the others as they are.
  store.DeleteKey("never written");
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_EQ(store.GetFloat("b", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("c"), "three");

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_FALSE(store.HasKey("c"));
  // The store must stay usable after DeleteAll, not just be empty.
  store.SetInt("a", 4);
  EXPECT_EQ(store.GetInt("a"), 4);
}

// Sets or clears environment variables for one test, restoring them after.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied at once, because the pointer from
  // getenv may not survive the setenv below.
  void Set(const char* name, const char* value) {
    if (const char* old = std::getenv(name)) {
      _saved.emplace_back(name, std::string(old));
    } else {
      _saved.emplace_back(name, std::nullopt);
    }
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // Undoing goes backwards so that the oldest saved value wins. If a variable goes from 1 to 2
    // to 3, the saved values are 1 and 2, and restoring 2 and then 1 ends at the start.
    for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  // One entry per Set call, in call order; nullopt means the variable was not set before, which
  // differs from being set to empty text.
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(DefaultStorePath, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    fs::path expected;
  };
  const Case cases[] = {
      {"/data", "/home/u", "/data/squad-escort/save.db"},
      {nullptr, "/home/u", "/home/u/.local/share/squad-escort/save.db"},
      {"", "/home/u", "/home/u/.local/share/squad-escort/save.db"},
      {"relative/data", "/home/u", "/home/u/.local/share/squad-escort/save.db"},
      {nullptr, nullptr, "squad-escort/save.db"},
  };
  for (const auto& c : cases) {
    // Made anew in each round, so one case's variables are restored before the next case sets its
    // own.
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", c.xdgDataHome);
    env.Set("HOME", c.home);
    EXPECT_EQ(engine::DefaultStorePath(), c.expected)
        << "XDG_DATA_HOME=" << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

TEST(PlatformStore, OpeningAnotherFileKeepsTheSameStoreObject) {
  test::TempDir dir;
  // Callers may hold on to this reference: opening another file changes what the object is backed
  // by, not its address.
  KeyValueStore& store = engine::OpenPlatformStore(dir / "one.db");
  store.SetInt("k", 1);

  KeyValueStore& again = engine::OpenPlatformStore(dir / "two.db");
  EXPECT_EQ(&again, &store);
  EXPECT_EQ(&engine::PlatformStore(), &store);
  EXPECT_EQ(store.Path(), dir / "two.db");
  EXPECT_FALSE(store.HasKey("k"));

  // Going back to the first file finds k again, so switching away did not lose the write.
  engine::OpenPlatformStore(dir / "one.db");
  EXPECT_EQ(store.GetInt("k"), 1);
}

}  // namespace
