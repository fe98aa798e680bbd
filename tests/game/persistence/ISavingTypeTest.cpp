/*
 * Checks how typed values pass through the saving layer into the key-value store and back. Ints,
 * floats and strings go to slots of their own type, enumerations go in as ints and records as JSON
 * text. Tests often write through one side and read through the other, so the stored form is fixed
 * as well as the round trip. A missing key or a slot of another type yields the caller's default,
 * while text that is present but does not fit the record raises SaveDataError.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/persistence/FreshStore.h"
#include "game/persistence/ISavingType.h"

namespace {

// Shaped like the records the game's owners save, with their field names.
struct SkinsRecord {
  std::vector<std::int32_t> OpenedIndexes;
  float NextItemProgress = 0.0f;
  std::int32_t SelectedIndex = 0;
  // Floats are compared exactly. The values used here, such as 0.25 and 0.75, are exact in binary
  // and in the text, so no tolerance is needed.
  bool operator==(const SkinsRecord&) const = default;
};
// With this macro a field missing from the text takes its value from a default-constructed record,
// not from the default passed to Load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SkinsRecord, OpenedIndexes, NextItemProgress, SelectedIndex)

struct VariableRecord {
  std::string Key;
  std::int32_t Type = 0;
  std::int32_t MaxIntValue = 0;
  float CurrentFloatValue = 0.0f;
  bool operator==(const VariableRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VariableRecord, Key, Type, MaxIntValue, CurrentFloatValue)

struct QuestRecord {
  std::string ScriptableName;
  VariableRecord StartData;
  std::uint64_t StartTime = 0;
  bool operator==(const QuestRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestRecord, ScriptableName, StartData, StartTime)

using SavingTypedValues = test::FreshStore;
using SavingRecords = test::FreshStore;

// Every field differs from a default-constructed record, so returning this default cannot be
// confused with returning a blank one.
const SkinsRecord kDefaultSkins{{9}, 0.75f, 9};

TEST_F(SavingTypedValues, EachValueGoesToTheSlotOfItsStaticType) {
  _saving.Save("int", 5);
  _saving.Save("float", 1.5f);
  _saving.Save("string", std::string("text"));
  // A literal is a character array, not a std::string, yet it must land in the string slot.
  _saving.Save("literal", "literal");
  _saving.Save("record", SkinsRecord{{1}, 0.0f, 1});

  // The fallbacks of -1 differ from the saved values, so a value kept in another slot would be
  // noticed.
  EXPECT_EQ(_store.GetInt("int", -1), 5);
  EXPECT_EQ(_store.GetFloat("float", -1.0f), 1.5f);
  EXPECT_EQ(_store.GetString("string"), "text");
  EXPECT_EQ(_store.GetString("literal"), "literal");
  EXPECT_THAT(_store.GetString("record"), testing::StartsWith("{"));

  EXPECT_EQ(_saving.Load("int", 0), 5);
  EXPECT_EQ(_saving.Load("float", 0.0f), 1.5f);
  EXPECT_EQ(_saving.Load<std::string>("string", ""), "text");
}

TEST_F(SavingTypedValues, LoadReadsTheRequestedTypeAndGivesTheDefaultForAnother) {
  _saving.Save("int", 5);
  _saving.Save("float", 1.5f);
  _saving.Save("string", std::string("7"));

  // Nothing is converted between types: the float 1.5 asked for as an int gives 3, not 1, and the
  // text "7" asked for as an int gives 3, not 7.
  EXPECT_EQ(_saving.Load<std::string>("int", "default"), "default");
  EXPECT_EQ(_saving.Load("float", 3), 3);
  EXPECT_EQ(_saving.Load("int", 2.0f), 2.0f);
  EXPECT_EQ(_saving.Load("string", 3), 3);
  EXPECT_EQ(_saving.Load("absent", -4), -4);
  EXPECT_EQ(_saving.Load("int", kDefaultSkins), kDefaultSkins);
}

TEST_F(SavingRecords, RecordIsSavedAsCompactJsonByFieldNameAndReadBack) {
  const SkinsRecord skins{{0, 2, 5}, 0.25f, 2};
  _saving.Save("Skins", skins);
  // The library keeps object keys sorted, so NextItemProgress comes first although OpenedIndexes
  // is declared first.
  EXPECT_EQ(_store.GetString("Skins"), R"({"NextItemProgress":0.25,"OpenedIndexes":[0,2,5],"SelectedIndex":2})");
  EXPECT_EQ(_saving.Load("Skins", kDefaultSkins), skins);

  // The start time is far above 2^53. Doubles of this size lie 128 apart, so a detour through one
  // would lose the final 1.
  const QuestRecord quest{"KillEnemies", {"Enemy Kills", 0, 12, 0.5f}, 638400000000000001ull};
  _saving.Save("Quests.0", quest);
  EXPECT_EQ(_saving.Load("Quests.0", QuestRecord{}), quest);
}

TEST_F(SavingRecords, TextWrittenByAnEarlierRunIsReadBack) {
  // Declaration order and no blanks; an older record lacking a field keeps
  // that field's default, an unknown field is ignored.
  _store.SetString("Skins", R"({"OpenedIndexes":[0,3],"NextItemProgress":0.5,"SelectedIndex":3})");
  _store.SetString("Quests.1",
                   R"({"ScriptableName":"Wins","StartData":{"Key":"WinsCount","Type":0,"MaxIntValue":4},)"
                   R"("StartTime":638412345678901234,"Retired":true})");

  EXPECT_EQ(_saving.Load("Skins", kDefaultSkins), (SkinsRecord{{0, 3}, 0.5f, 3}));
  EXPECT_EQ(_saving.Load("Quests.1", QuestRecord{}),
            (QuestRecord{"Wins", {"WinsCount", 0, 4, 0.0f}, 638412345678901234ull}));
}

TEST_F(SavingRecords, AbsentOrEmptyTextGivesTheDefaultWithoutParsing) {
  EXPECT_EQ(_saving.Load("Skins", kDefaultSkins), kDefaultSkins);
  _store.SetString("Skins", "");
  EXPECT_EQ(_saving.Load("Skins", kDefaultSkins), kDefaultSkins);
}

TEST_F(SavingRecords, TextThatIsNotTheRecordFailsNamingTheKey) {
  // In turn: JSON cut short, no JSON, valid JSON that is not an object, and an object with a field
  // of the wrong type.
  for (const char* text : {"{\"OpenedIndexes\":[1,", "not json", "[1,2]", R"({"OpenedIndexes":"x"})"}) {
    _store.SetString("Skins", text);
    try {
      (void)_saving.Load("Skins", kDefaultSkins);
      ADD_FAILURE() << "no error for " << text;
    } catch (const game::SaveDataError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("'Skins'")) << text;
      // The library's exception must be nested inside the save error. With nothing nested,
      // rethrow_if_nested returns quietly and this expectation fails.
      EXPECT_THROW(std::rethrow_if_nested(error), nlohmann::json::exception) << text;
    }
  }
}

// Nesting deep enough to exhaust the stack (a damaged save) reads as a refused record, not a crash.
TEST_F(SavingRecords, TextNestedFarDeeperThanAnyRecordFailsNamingTheKey) {
  _store.SetString("Skins", std::string(300'000, '[') + std::string(300'000, ']'));
  EXPECT_THAT([&] { (void)_saving.Load("Skins", kDefaultSkins); },
              testing::ThrowsMessage<game::SaveDataError>(testing::HasSubstr("save key 'Skins' nests arrays and objects deeper than 64 levels")));
  // A brace directly after a brace is malformed as well as deep. Whichever is noticed first, the
  // caller must get the same exception type.
  _store.SetString("Quests.0", std::string(100'000, '{') + "}");
  EXPECT_THROW((void)_saving.Load("Quests.0", QuestRecord{}), game::SaveDataError) << "malformed too";
}

}  // namespace

namespace {

enum class Side : std::int32_t { Player = 0, Enemy = 1, Neitral = 2 };
enum class Small : std::int8_t { A = 1 };

using SavingEnums = test::FreshStore;

TEST_F(SavingEnums, AreSavedAsTheIntTheyAreAndReadBack) {
  EXPECT_EQ(_saving.Save("Team", Side::Neitral), engine::WriteResult::Saved);
  EXPECT_EQ(_store.GetInt("Team", -1), 2);
  // The string fallback comes back because the slot holds an int.
  EXPECT_EQ(_store.GetString("Team", "none"), "none") << "not as text";
  EXPECT_EQ(_saving.Load("Team", Side::Player), Side::Neitral);
  EXPECT_EQ(_saving.Load("Absent", Side::Enemy), Side::Enemy);
  // A stored int the enumeration's type cannot hold reads as the default.
  _store.SetInt("Small", 300);
  // 300 is outside the range of int8_t, -128 to 127; a bare cast would wrap it to 44, a value the
  // enumeration does not name.
  EXPECT_EQ(_saving.Load("Small", Small::A), Small::A);
}

TEST_F(SavingRecords, AnIntFieldThatCannotHoldTheStoredNumberFailsNamingKeyAndField) {
  struct Case {
    const char* text;
    const char* field;
  };
  // Plain conversion would accept many of these silently: 1.9 would become 1, true would become 1,
  // and 4294967296, which is 2^32, would wrap to 0. A bad list element is named with its index,
  // counted from 0.
  const Case cases[] = {
      {R"({"SelectedIndex":1.9})", "SelectedIndex"},
      {R"({"SelectedIndex":true})", "SelectedIndex"},
      {R"({"SelectedIndex":1e20})", "SelectedIndex"},
      {R"({"SelectedIndex":4294967296})", "SelectedIndex"},
      {R"({"SelectedIndex":-2147483649})", "SelectedIndex"},
      {R"({"OpenedIndexes":[1,2.5]})", "OpenedIndexes[1]"},
      {R"({"NextItemProgress":false})", "NextItemProgress"},
      // Beyond what the field's type can take: converting such a number is undefined, so it
      // is refused before the record is read.
      {R"({"SelectedIndex":-3e9})", "SelectedIndex"},
      {R"({"NextItemProgress":1e300})", "NextItemProgress"},
  };
  for (const Case& c : cases) {
    _store.SetString("Skins", c.text);
    try {
      (void)_saving.Load("Skins", kDefaultSkins);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const game::SaveDataError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("'Skins'")) << c.text;
      // The quotes are part of the match, so the complete field name must appear and not merely a
      // longer name containing it.
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("'") + c.field + "'")) << error.what();
    }
  }
  // The same rule holds inside a nested record.
  _store.SetString("Quests.0", R"({"StartData":{"MaxIntValue":0.5}})");
  EXPECT_THROW((void)_saving.Load("Quests.0", QuestRecord{}), game::SaveDataError);
  // The field is unsigned; a converted -1 would turn into 18446744073709551615.
  _store.SetString("Quests.0", R"({"StartTime":-1})");
  EXPECT_THROW((void)_saving.Load("Quests.0", QuestRecord{}), game::SaveDataError);
  for (const char* text : {R"({"StartTime":1.3e64})", R"({"StartTime":-2.0})", R"({"StartData":{"Type":5e9}})"}) {
    _store.SetString("Quests.0", text);
    EXPECT_THROW((void)_saving.Load("Quests.0", QuestRecord{}), game::SaveDataError) << text;
  }
  // Exponent notation is no reason to refuse: 1.5e12 is whole and fits 64 bits, though it would
  // not fit 32.
  _store.SetString("Quests.0", R"({"StartTime":1.5e12})");
  EXPECT_EQ(_saving.Load("Quests.0", QuestRecord{}).StartTime, 1'500'000'000'000u) << "a 64-bit field takes it";
  // Whole numbers written as such still load, at the edges of their range too.
  _store.SetString("Skins", R"({"SelectedIndex":-2147483648,"OpenedIndexes":[2.0],"NextItemProgress":1})");
  // -2147483648 is the lowest int32_t and therefore still accepted, one above the refused
  // -2147483649. The list element 2.0 loads as 2, and the float field takes the integer 1.
  EXPECT_EQ(_saving.Load("Skins", kDefaultSkins), (SkinsRecord{{2}, 1.0f, -2147483648}));
}

TEST_F(SavingRecords, TextThatIsNotUtf8IsSavedWithReplacementCharactersAndReadsBackAsSaved) {
  // 0xff and 0xfe can never occur in UTF-8, and 0xc3 opens a two-byte sequence that is cut off
  // here. Each becomes one replacement character, U+FFFD.
  const QuestRecord quest{"Bad\xff\xfe name", {"Key\xc3", 0, 1, 0.0f}, 1};
  // By default the library throws when it writes out invalid UTF-8, so the save has to ask for
  // replacement to succeed here.
  EXPECT_EQ(_saving.Save("Quests.0", quest), engine::WriteResult::Saved);
  const QuestRecord loaded = _saving.Load("Quests.0", QuestRecord{});
  EXPECT_EQ(loaded.ScriptableName, "Bad\xef\xbf\xbd\xef\xbf\xbd name");
  EXPECT_EQ(loaded.StartData.Key, "Key\xef\xbf\xbd");
  const std::string stored = _store.GetString("Quests.0");
  // The loaded text is valid UTF-8 by now, so a second save has nothing to replace and the stored
  // text stays the same.
  _saving.Save("Quests.0", loaded);
  EXPECT_EQ(_store.GetString("Quests.0"), stored) << "saving what was read changes nothing";
}

}  // namespace
