/*
 * Checks that a mirrored key-value store passes its changes on to a durable copy and gets them
 * back when opened again. The durable copy is a string map owned by the test, so it outlives each
 * store, and opening a second store on the same map plays the part of the next run. Values cross
 * that border as text, so the parameterised tests check the encoding by itself: what was encoded
 * must come back with the same type and value, and malformed text must give no value.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/KeyValueStoreMirror.h"

namespace {

using engine::KeyValueStore;
using engine::StoreValue;
using engine::StoreWrite;

// A durable copy in a map, as a page's local storage holds it: encoded text per key.
struct FakeStorage {
  std::map<std::string, std::string> entries;
  // While set, Write refuses the whole group before touching the entries, so a failed write
  // changes nothing.
  bool full = false;
};

class FakeMirror final : public engine::KeyValueStoreMirror {
 public:
  explicit FakeMirror(FakeStorage& storage) : _storage(storage) {}
  std::vector<std::pair<std::string, StoreValue>> Load() override {
    std::vector<std::pair<std::string, StoreValue>> values;
    // Text that does not decode is left out, so one bad entry does not stop the others from
    // loading.
    for (const auto& [key, text] : _storage.entries) {
      if (auto value = engine::DecodeStoreValue(text)) values.emplace_back(key, *value);
    }
    return values;
  }
  bool Write(const std::vector<StoreWrite>& writes, bool clearFirst) override {
    if (_storage.full) return false;
    // Clearing comes before the writes, or values queued after a delete-all in the same group
    // would be lost.
    if (clearFirst) _storage.entries.clear();
    for (const StoreWrite& write : writes) {
      // A write without a value is a deletion, and erasing a key that is not there does nothing.
      if (write.value) _storage.entries[write.key] = engine::EncodeStoreValue(*write.value);
      else _storage.entries.erase(write.key);
    }
    return true;
  }

 private:
  FakeStorage& _storage;
};

// The store owns the mirror, but the mirror only refers to the storage, so the storage must
// outlive the store.
KeyValueStore Open(FakeStorage& storage) { return KeyValueStore::Mirrored(std::make_unique<FakeMirror>(storage)); }

// A page reload: the store is opened afresh from what the storage kept.
TEST(KeyValueStoreMirror, EveryWriteIsKeptForTheNextVisit) {
  FakeStorage storage;
  {
    KeyValueStore store = Open(storage);
    EXPECT_EQ(store.SetInt("coins", 120), engine::WriteResult::Saved);
    EXPECT_EQ(store.SetFloat("volume", -12.5f), engine::WriteResult::Saved);
    // The batch mixes both kinds of change: coins, saved above as 120, must be gone after
    // reopening, while skin and level appear.
    store.Apply(KeyValueStore::Batch().SetString("skin", "red").SetInt("level", 4).DeleteKey("coins"));
  }
  KeyValueStore again = Open(storage);
  EXPECT_FALSE(again.HasKey("coins"));
  EXPECT_EQ(again.GetFloat("volume"), -12.5f);
  EXPECT_EQ(again.GetString("skin"), "red");
  EXPECT_EQ(again.GetInt("level"), 4);
  EXPECT_EQ(again.KeysWithPrefix(""), (std::vector<std::string>{"level", "skin", "volume"}));

  again.DeleteAll();
  EXPECT_TRUE(storage.entries.empty());
}

TEST(KeyValueStoreMirror, AStorageThatRefusesKeepsTheValueForThisRunOnly) {
  FakeStorage storage;
  storage.full = true;
  KeyValueStore store = Open(storage);
  EXPECT_EQ(store.SetInt("coins", 5), engine::WriteResult::KeptInMemory);
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_TRUE(Open(storage).KeysWithPrefix("").empty());
}

class StoreValueText : public ::testing::TestWithParam<StoreValue> {};

TEST_P(StoreValueText, ReadsBackAsTheSameValue) {
  const std::string text = engine::EncodeStoreValue(GetParam());
  const auto back = engine::DecodeStoreValue(text);
  ASSERT_TRUE(back) << text;
  // The type is checked first: an int that came back as a float would make the std::get below
  // throw instead of failing with the text.
  ASSERT_EQ(back->index(), GetParam().index()) << text;
  if (const float* value = std::get_if<float>(&GetParam())) {
    // Bit for bit: -0 and 0 compare equal as floats.
    EXPECT_EQ(std::signbit(std::get<float>(*back)), std::signbit(*value)) << text;
    EXPECT_THAT(std::get<float>(*back), ::testing::NanSensitiveFloatEq(*value)) << text;
  } else {
    EXPECT_EQ(*back, GetParam()) << text;
  }
}

// The explicit length 3 keeps the zero byte inside "a\0b"; built from the literal alone, the
// string would end after "a".
INSTANTIATE_TEST_SUITE_P(
    KeyValueStoreMirror, StoreValueText,
    ::testing::Values(StoreValue{0}, StoreValue{std::numeric_limits<std::int32_t>::min()},
                      StoreValue{std::numeric_limits<std::int32_t>::max()}, StoreValue{0.1f}, StoreValue{-0.0f},
                      StoreValue{std::numeric_limits<float>::denorm_min()}, StoreValue{3.4028235e38f},
                      StoreValue{std::numeric_limits<float>::infinity()}, StoreValue{std::string()},
                      StoreValue{std::string("ключ: i42")}, StoreValue{std::string("a\0b", 3)},
                      StoreValue{std::string("\xff\xfe")}, StoreValue{std::string("\xc0\xaf")},
                      StoreValue{std::string("\xed\xa0\x80")}));

class ForeignStoreText : public ::testing::TestWithParam<const char*> {};

TEST_P(ForeignStoreText, IsNotAValue) { EXPECT_EQ(engine::DecodeStoreValue(GetParam()), std::nullopt); }

// "i99999999999" has nothing but digits after its letter, yet exceeds 2147483647, the largest
// 32-bit int, so it must be refused rather than wrapped or clamped.
INSTANTIATE_TEST_SUITE_P(KeyValueStoreMirror, ForeignStoreText,
                         ::testing::Values("", "42", "i", "i12a", "i99999999999", "i 1", "f", "fone", "f1.5x",
                                           "f 1", "x0", "xzz", "q1"));

}  // namespace
