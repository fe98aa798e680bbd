/*
 * Tests the key index of the saving layer under damage: forbidden keys, indexes with lost entries,
 * a process killed while saving and two processes saving at once. The index has three parts that
 * must agree: a count, a name for each slot, and a reverse entry from each key to its slot. The
 * tests read these entries straight from the store to compare them. The process tests reopen the
 * file in the parent once the children have ended, so they judge what reached the disk.
 */
#include <cstdint>
#include <filesystem>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/FreshStore.h"
#include "game/persistence/StoreSavingType.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::WriteResult;
using game::SaveKeyError;
using testing::ElementsAre;
using StoreSavingTypeIndexKeys = test::FreshStore;

TEST_F(StoreSavingTypeIndexKeys, AreRefusedForWritingAndDeletingButOtherKeysLikeThemAreNot) {
  // These have the form of the index's own entries: the count, slot names with a number, and
  // reverse entries. A save under one of them would overwrite the index.
  for (const char* key : {"ss.keysCount", "ss.0", "ss.12", "ss i.LevelIndex", "ss i."}) {
    SCOPED_TRACE(key);
    EXPECT_THROW(_saving.Save(key, 5), SaveKeyError);
    EXPECT_THROW(_saving.Save(key, std::string("x")), SaveKeyError);
    EXPECT_THROW(_saving.SaveRaw(key, "1"), SaveKeyError);
    EXPECT_THROW(_saving.DeleteKey(key), SaveKeyError);
    EXPECT_FALSE(_store.HasKey(key));
  }
  // The loop above already requires this call to throw; here the message is read, which must quote
  // the key.
  try {
    _saving.Save("ss.keysCount", 1);
  } catch (const SaveKeyError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("'ss.keysCount'"));
  }
  // Near misses that stay usable: no number after the dot, no space before the dot, or no dot at
  // all.
  for (const char* key : {"ss.Skins", "ss.", "ssi.x", "ss", "LevelIndex"}) {
    EXPECT_EQ(_saving.Save(key, 1), WriteResult::Saved) << key;
  }
  EXPECT_THAT(AllKeys(), ElementsAre("ss.Skins", "ss.", "ssi.x", "ss", "LevelIndex"));
}

// A store an older build left behind, and the index it must have once opened.
struct BrokenIndex {
  const char* name;
  std::function<void(engine::KeyValueStore&)> make;
  std::vector<std::string> keys;
};

class StoreSavingTypeRepairs : public test::FreshStore, public testing::WithParamInterface<BrokenIndex> {};

TEST_P(StoreSavingTypeRepairs, AnIndexThatLostASlotNameOnOpening) {
  // The saving object already exists but has not read the index yet, so the damage is met, and
  // repaired, at its first use below.
  GetParam().make(_store);

  EXPECT_EQ(AllKeys(), GetParam().keys);
  // A save after the repair must get a slot of its own at the end, which fails if the repaired
  // count is too low.
  _saving.Save("New", 1);
  std::vector<std::string> expected = GetParam().keys;
  expected.push_back("New");
  EXPECT_EQ(AllKeys(), expected);
  // Every listed key's slot names it.
  for (const std::string& key : AllKeys()) {
    // Follows a key to its slot and back to the name; the slot must also lie below the count.
    const std::int32_t slot = _store.GetInt("ss i." + key, -1);
    EXPECT_EQ(_store.GetString("ss." + std::to_string(slot)), key);
    EXPECT_LT(slot, _store.GetInt("ss.keysCount"));
  }
}

// Writes the value, the reverse entry and the slot name by hand. With named false the slot name is
// left out, as if that write had been lost.
void Registered(engine::KeyValueStore& store, const std::string& key, int slot, bool named = true) {
  store.SetInt(key, 1);
  store.SetInt("ss i." + key, slot);
  if (named) store.SetString("ss." + std::to_string(slot), key);
}

INSTANTIATE_TEST_SUITE_P(
    OlderStores, StoreSavingTypeRepairs,
    testing::Values(
        BrokenIndex{"ReverseEntryWithoutSlotName",
                    [](engine::KeyValueStore& s) {
                      s.SetInt("ss.keysCount", 2);
                      Registered(s, "A", 0);
                      Registered(s, "B", 1, false);
                    },
                    {"A", "B"}},
        BrokenIndex{"CountNotWrittenEither",
                    [](engine::KeyValueStore& s) {
                      // B sits in slot 1 while the count of 1 covers only slot 0, so the repair
                      // has to raise the count as well as restore the name.
                      s.SetInt("ss.keysCount", 1);
                      Registered(s, "A", 0);
                      Registered(s, "B", 1, false);
                    },
                    {"A", "B"}},
        BrokenIndex{"SlotGivenToAnotherKey",
                    [](engine::KeyValueStore& s) {
                      // B and C both claim slot 1, and the slot names B. B keeps it, and C needs
                      // another slot, listed after B.
                      s.SetInt("ss.keysCount", 2);
                      Registered(s, "A", 0);
                      Registered(s, "B", 1);
                      Registered(s, "C", 1, false);
                    },
                    {"A", "B", "C"}},
        BrokenIndex{"DeletedKeysStayDeleted",
                    [](engine::KeyValueStore& s) {
                      s.SetInt("ss.keysCount", 1);
                      Registered(s, "A", 0);
                      // A reverse entry of -1 marks a deleted key; the repair must not bring it
                      // back.
                      s.SetInt("ss i.Gone", -1);
                    },
                    {"A"}}),
    [](const testing::TestParamInfo<BrokenIndex>& param) { return std::string(param.param.name); });

// The index is whole: each listed key's slot names it, below the count, and
// each slot is named once.
void ExpectWholeIndex(engine::KeyValueStore& store) {
  const std::int32_t count = store.GetInt("ss.keysCount");
  std::set<std::int32_t> slots;
  for (const std::string& holder : store.KeysWithPrefix("ss i.")) {
    // 5 is the length of the prefix "ss i.", so the rest is the key itself.
    const std::string key = holder.substr(5);
    const std::int32_t slot = store.GetInt(holder, -1);
    // A deleted key's -1 would fail here, so this check suits stores from which nothing was
    // deleted. The assertion leaves only this function, not the calling test.
    ASSERT_GE(slot, 0) << key;
    EXPECT_LT(slot, count) << key;
    EXPECT_EQ(store.GetString("ss." + std::to_string(slot)), key) << "slot " << slot;
    // The insertion reports false when another key already claimed the slot.
    EXPECT_TRUE(slots.insert(slot).second) << "slot " << slot << " twice";
    EXPECT_TRUE(store.HasKey(key)) << key;
  }
}

TEST(StoreSavingTypeProcesses, AKillDuringFirstSavesLeavesEachKeyWhollyIndexedOrNotAtAll) {
  // Several delays make the kill fall at different points of the saving; the index must be whole
  // after each.
  for (const int delayMs : {3, 6, 10}) {
    test::TempDir dir;
    const fs::path path = dir / "save.db";
    test::Pipe opened;
    test::ChildProcess saver([&] {
      engine::KeyValueStore store(path);
      game::StoreSavingType saving(store);
      // Only after a first save: on a loaded machine the child may not run at all before the
      // kill, which would test nothing.
      saving.Save("key.0", 0);
      opened.Send();
      // Never ends by itself; only the kill stops it, so the child is certain to be busy saving at
      // that moment.
      for (int i = 1;; ++i) saving.Save("key." + std::to_string(i), i);
      return 0;
    });
    ASSERT_TRUE(opened.Receive());
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    saver.Kill();
    // The child must be gone before the file is opened again, or it could still be writing while
    // the index is read.
    saver.Wait();

    engine::KeyValueStore store(path);
    ExpectWholeIndex(store);
    EXPECT_GT(store.GetInt("ss.keysCount"), 0) << "the first save was lost, killed after " << delayMs << " ms";
  }
}

TEST(StoreSavingTypeProcesses, TwoCopiesSavingAtOnceKeepTheIndexWholeAndLoseNothingReportedSaved) {
  test::TempDir dir;
  const fs::path path = dir / "save.db";
  test::Pipe go;
  constexpr int kKeys = 300;
  // Exits with 0 when every save reached the file, 1 when none did.
  auto copy = [&](const std::string& prefix) {
    // The prefix is captured by value because the returned function outlives the argument it came
    // from.
    return [&, prefix] {
      // Both children wait here so that they start together. If the signal fails, the exit code 9
      // is caught by the outcome check below.
      if (!go.Receive()) return 9;
      // The cached count belongs to the process and may stem from an earlier test; the copy has to
      // read it from this file.
      game::StoreSavingType::ResetCachedCountForTests();
      engine::KeyValueStore store(path);
      game::StoreSavingType saving(store);
      int saved = 0;
      for (int i = 0; i < kKeys; ++i) saved += saving.Save(prefix + std::to_string(i), i) == WriteResult::Saved;
      // 2 stands for some saves reported and others not, which the test rejects: a copy must
      // succeed with all its keys or with none.
      return saved == kKeys ? 0 : saved == 0 ? 1 : 2;
    };
  };
  test::ChildProcess a(copy("a."));
  test::ChildProcess b(copy("b."));
  // One signal for each waiting child.
  go.Send();
  go.Send();
  const int aOutcome = a.ExitCode();
  const int bOutcome = b.ExitCode();
  ASSERT_TRUE(aOutcome <= 1 && bOutcome <= 1) << aOutcome << " " << bOutcome;

  engine::KeyValueStore store(path);
  ExpectWholeIndex(store);
  for (const auto& [prefix, outcome] : {std::pair{"a.", aOutcome}, std::pair{"b.", bOutcome}}) {
    // A copy that reported no save has promised nothing, so its keys are not looked for.
    if (outcome != 0) continue;
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = prefix + std::to_string(i);
      // Each key reported as saved must hold its own number and have a reverse entry. A value
      // without the entry would be stored but missing from the index.
      ASSERT_EQ(store.GetInt(key, -1), i) << key;
      ASSERT_TRUE(store.HasKey("ss i." + key)) << key;
    }
  }
}

}  // namespace
