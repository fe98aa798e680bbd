/*
 * Checks how StoreSavingType keeps an index of its saved keys inside the key-value store, and how
 * LoadRaw and SaveRaw turn stored values into text and back. Three kinds of index entry must
 * agree: ss.keysCount holds the number of slots, "ss.<slot>" names the key in a slot, and "ss
 * i.<key>" gives the slot of a key, or -1 once it is deleted. The tests save through _saving and
 * read the entries straight from _store, so they fix the stored layout as well as the behaviour.
 * The count is also cached outside the instances, so one test drops that cache to act as the next
 * run.
 */
#include <cstdint>
#include <functional>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/persistence/FreshStore.h"
#include "game/persistence/StoreSavingType.h"

namespace {

using testing::ElementsAre;
using StoreSavingTypeIndex = test::FreshStore;
using StoreSavingTypeRaw = test::FreshStore;

TEST_F(StoreSavingTypeIndex, FirstSaveOfAKeyRegistersItInSlotZero) {
  _saving.Save("LevelIndex", 3);

  EXPECT_EQ(_store.GetInt("LevelIndex"), 3);
  EXPECT_EQ(_store.GetInt("ss.keysCount"), 1);
  // The default of -9 tells a stored slot 0 from a missing entry; a default of 0 would hide the
  // difference.
  EXPECT_EQ(_store.GetInt("ss i.LevelIndex", -9), 0);
  EXPECT_EQ(_store.GetString("ss.0"), "LevelIndex");
  EXPECT_THAT(AllKeys(), ElementsAre("LevelIndex"));
}

TEST_F(StoreSavingTypeIndex, SavingAKeyAgainKeepsItsSlotAndNewKeysTakeTheNext) {
  _saving.Save("LevelIndex", 1);
  _saving.Save("LevelIndex", 2);
  EXPECT_EQ(_store.GetInt("ss.keysCount"), 1);
  _saving.Save("Currency.Coins", 5);
  // A save of another type also finds the old slot: LevelIndex turns from int to text and the
  // count stays 2.
  _saving.Save("LevelIndex", std::string("now text"));

  EXPECT_EQ(_store.GetInt("ss.keysCount"), 2);
  EXPECT_EQ(_store.GetString("ss.1"), "Currency.Coins");
  EXPECT_EQ(_store.GetInt("ss i.Currency.Coins"), 1);
  EXPECT_THAT(AllKeys(), ElementsAre("LevelIndex", "Currency.Coins"));
}

TEST_F(StoreSavingTypeIndex, DeletedKeyIsHiddenAndNotRegisteredAgainWhenSavedAgain) {
  _saving.Save("A", 1);
  _saving.Save("B", 2);

  _saving.DeleteKey("A");
  EXPECT_FALSE(_saving.HasKey("A"));
  // Deleting leaves -1 as a mark and keeps both the name and the count, so the slots of later keys
  // do not move.
  EXPECT_EQ(_store.GetInt("ss i.A"), -1);
  EXPECT_EQ(_store.GetString("ss.0"), "A");
  EXPECT_THAT(AllKeys(), ElementsAre("B"));

  _saving.Save("A", 7);
  EXPECT_EQ(_saving.Load("A", 0), 7);
  // The mark outlives the new save: the value 7 loads, but no slot is added and the walk still
  // skips A.
  EXPECT_EQ(_store.GetInt("ss.keysCount"), 2);
  EXPECT_THAT(AllKeys(), ElementsAre("B"));
}

TEST_F(StoreSavingTypeIndex, GetAllKeysIsLazyAndYieldsKeysSavedDuringTheWalk) {
  _saving.Save("A", 1);
  auto keys = _saving.GetAllKeys();
  auto it = keys.begin();
  ASSERT_NE(it, keys.end());
  EXPECT_EQ(*it, "A");

  // The iterator stands on slot 0 while B is registered, so its next step has to look at the count
  // again to reach slot 1.
  _saving.Save("B", 2);
  ++it;
  ASSERT_NE(it, keys.end());
  EXPECT_EQ(*it, "B");
  ++it;
  EXPECT_EQ(it, keys.end());
}

TEST_F(StoreSavingTypeIndex, InstancesShareOneCountSoNoSlotIsHandedOutTwice) {
  game::StoreSavingType other(_store);
  // Makes the other instance read the count while it is still 0.
  for (const std::string& key : other.GetAllKeys()) ADD_FAILURE() << key;

  // With a count of its own, the other instance would still hold 0 after this save and write B
  // over A in slot 0.
  _saving.Save("A", 1);
  other.Save("B", 2);

  EXPECT_EQ(_store.GetString("ss.0"), "A");
  EXPECT_EQ(_store.GetString("ss.1"), "B");
  EXPECT_THAT(AllKeys(), ElementsAre("A", "B"));
}

TEST_F(StoreSavingTypeIndex, IndexWrittenByAnEarlierRunIsContinued) {
  // Both directions of slots 0 and 1 are written by hand, so PlaysCount must take slot 2 and raise
  // the count to 3.
  _store.SetInt("ss.keysCount", 2);
  _store.SetString("ss.0", "LevelIndex");
  _store.SetInt("ss i.LevelIndex", 0);
  _store.SetInt("LevelIndex", 4);
  _store.SetString("ss.1", "Skins");
  _store.SetInt("ss i.Skins", 1);
  _store.SetString("Skins", "{}");

  _saving.Save("LevelIndex", 5);
  _saving.Save("PlaysCount", 1);

  EXPECT_EQ(_store.GetInt("ss.keysCount"), 3);
  EXPECT_EQ(_store.GetInt("ss i.PlaysCount"), 2);
  EXPECT_THAT(AllKeys(), ElementsAre("LevelIndex", "Skins", "PlaysCount"));
}

TEST_F(StoreSavingTypeIndex, SlotLeftUnnamedByAnInterruptedRunIsSkipped) {
  // The earlier run was stopped after counting slot 1 and before naming it.
  _store.SetInt("ss.keysCount", 2);
  _store.SetString("ss.0", "A");
  _store.SetInt("ss i.A", 0);

  EXPECT_THAT(AllKeys(), ElementsAre("A"));
  // The unnamed slot must neither end the walk nor block later saves.
  _saving.Save("B", 1);
  EXPECT_THAT(AllKeys(), ElementsAre("A", "B"));
}

TEST_F(StoreSavingTypeIndex, DeleteAllStartsTheIndexAgainAtSlotZero) {
  _saving.Save("A", 1);
  _saving.Save("B", 2);

  _saving.DeleteAll();
  EXPECT_FALSE(_store.HasKey("A"));
  EXPECT_FALSE(_store.HasKey("ss.keysCount"));
  EXPECT_TRUE(AllKeys().empty());

  // Slot 0 for C shows that the cached count was cleared along with the store; a stale 2 would
  // have put C in slot 2.
  _saving.Save("C", 3);
  EXPECT_EQ(_store.GetInt("ss.keysCount"), 1);
  EXPECT_EQ(_store.GetString("ss.0"), "C");
  EXPECT_EQ(_store.GetInt("ss i.C"), 0);
  EXPECT_THAT(AllKeys(), ElementsAre("C"));

  // The next run reads the same index back.
  game::StoreSavingType::ResetCachedCountForTests();
  // Without the cache the count must come from ss.keysCount, which is 1, so D goes behind C and
  // not over it.
  _saving.Save("D", 4);
  EXPECT_THAT(AllKeys(), ElementsAre("C", "D"));
}

TEST_F(StoreSavingTypeRaw, LoadRawGivesAnyStoredValueAsText) {
  struct Case {
    const char* name;
    std::function<void(engine::KeyValueStore&, const std::string&)> write;
    std::string expected;
  };
  // A reader that probes a type with a single default such as -1 would take a stored -1 for an
  // absent value; the -1 and -2 rows rule that out for ints and floats.
  const Case cases[] = {
      {"absent", nullptr, ""},
      {"int", [](auto& s, auto& k) { s.SetInt(k, 12); }, "12"},
      {"int -1", [](auto& s, auto& k) { s.SetInt(k, -1); }, "-1"},
      {"int -2", [](auto& s, auto& k) { s.SetInt(k, -2); }, "-2"},
      {"float", [](auto& s, auto& k) { s.SetFloat(k, 1.5f); }, "1.5"},
      {"float 0.1", [](auto& s, auto& k) { s.SetFloat(k, 0.1f); }, "0.1"},
      {"float -1", [](auto& s, auto& k) { s.SetFloat(k, -1.0f); }, "-1"},
      {"float -2", [](auto& s, auto& k) { s.SetFloat(k, -2.0f); }, "-2"},
      {"string", [](auto& s, auto& k) { s.SetString(k, "abc"); }, "abc"},
      {"numeric string", [](auto& s, auto& k) { s.SetString(k, "-1"); }, "-1"},
  };
  for (const auto& c : cases) {
    // The "absent" case has an empty function, which tests as false, so its key is never written.
    if (c.write) c.write(_store, c.name);
    EXPECT_EQ(_saving.LoadRaw(c.name), c.expected) << c.name;
  }
}

// Which store slot a SaveRaw text ends up in; nullopt: that typed read gives its default.
struct RawCase {
  std::string text;
  // Each case sets just one of the three, because a key holds one typed value and the other two
  // reads must fall back.
  std::optional<std::int32_t> asInt;
  std::optional<float> asFloat;
  std::optional<std::string> asString;
};

void ExpectSavedRaw(game::StoreSavingType& saving, const engine::KeyValueStore& store,
                    const std::vector<RawCase>& cases) {
  for (const auto& c : cases) {
    const std::string key = "raw." + c.text;
    saving.SaveRaw(key, c.text);
    // No case uses -99 or "none" as its value, so a read that gives one of them means nothing of
    // that type is stored.
    EXPECT_EQ(store.GetInt(key, -99), c.asInt.value_or(-99)) << '"' << c.text << '"';
    EXPECT_EQ(store.GetFloat(key, -99.0f), c.asFloat.value_or(-99.0f)) << '"' << c.text << '"';
    EXPECT_EQ(store.GetString(key, "none"), c.asString.value_or("none")) << '"' << c.text << '"';
  }
}

TEST_F(StoreSavingTypeRaw, SaveRawStoresAWholeIntThenAFloatElseText) {
  // 2147483647 is the largest 32-bit int; one more no longer fits and becomes a float. The whole
  // text must be a number, so "12abc" and " 12" stay text.
  ExpectSavedRaw(_saving, _store,
                 {
                     {"12", 12, {}, {}},
                     {"-7", -7, {}, {}},
                     {"2147483647", 2147483647, {}, {}},
                     {"2147483648", {}, 2147483648.0f, {}},
                     {"1.5", {}, 1.5f, {}},
                     {"1e3", {}, 1000.0f, {}},
                     {"abc", {}, {}, "abc"},
                     {"", {}, {}, ""},
                     {"12abc", {}, {}, "12abc"},
                     {" 12", {}, {}, " 12"},
                     {"1,5", {}, {}, "1,5"},
                     {"inf", {}, {}, "inf"},
                 });
  // SaveRaw writes the value alone and leaves the index untouched.
  EXPECT_FALSE(_store.HasKey("ss.keysCount"));
  EXPECT_FALSE(_store.HasKey("ss i.raw.12"));
}

// A process locale that writes and reads "1,5".
struct CommaDecimalPoint : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class ScopedGlobalLocale {
 public:
  // std::locale::global returns the locale it replaces, which the destructor puts back even when a
  // test returns early.
  explicit ScopedGlobalLocale(const std::locale& locale) : _previous(std::locale::global(locale)) {}
  ~ScopedGlobalLocale() { std::locale::global(_previous); }
  ScopedGlobalLocale(const ScopedGlobalLocale&) = delete;
  ScopedGlobalLocale& operator=(const ScopedGlobalLocale&) = delete;

 private:
  std::locale _previous;
};

TEST_F(StoreSavingTypeRaw, NumbersUseThePointWhateverTheProcessLocale) {
  // The locale owns the facet and deletes it after its last use, so this new needs no delete.
  ScopedGlobalLocale comma(std::locale(std::locale::classic(), new CommaDecimalPoint));
  ExpectSavedRaw(_saving, _store, {{"1.5", {}, 1.5f, {}}, {"1,5", {}, {}, "1,5"}});
  // The way back: formatting that followed the process locale would give "2,25".
  _store.SetFloat("f", 2.25f);
  EXPECT_EQ(_saving.LoadRaw("f"), "2.25");
}

}  // namespace
