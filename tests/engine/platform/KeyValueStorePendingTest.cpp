/*
 * Checks the queue of write groups that are accepted but not yet in the file. Groups are added at
 * the new end and dropped from the old end once written, and a lookup answers from the newest
 * group that knows the key. A lookup has three answers: a value, a known deletion, or nothing,
 * which leaves the question to the file.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStorePending.h"

namespace {

using engine::PendingWrites;
using engine::StoreValue;
using engine::StoreWrite;

std::vector<StoreWrite> Set(const std::string& key, std::int32_t value) { return {{key, StoreValue(value)}}; }

// Leaves *value alone when no value is found, so a caller that reuses the variable must check the
// returned state too.
PendingWrites::Known Find(const PendingWrites& pending, const std::string& key, std::int32_t* value = nullptr) {
  const StoreValue* found = nullptr;
  const auto known = pending.Find(key, &found);
  if (value && found) *value = std::get<std::int32_t>(*found);
  return known;
}

TEST(PendingWrites, ReadsSeeTheLatestQueuedValueUntilItsGroupIsWritten) {
  PendingWrites pending;
  const auto first = pending.Add(Set("a", 1), false);
  const auto second = pending.Add({{"a", StoreValue(2)}, {"b", std::nullopt}}, false);
  std::int32_t value = 0;
  EXPECT_EQ(Find(pending, "a", &value), PendingWrites::Known::Value);
  EXPECT_EQ(value, 2);
  EXPECT_EQ(Find(pending, "b"), PendingWrites::Known::Absent);
  EXPECT_EQ(Find(pending, "c"), PendingWrites::Known::Nothing);

  // The result counts groups, the same unit DropOldest takes; here it is 1 although two groups are
  // queued.
  ASSERT_EQ(pending.OldestWithin(1), 1u);
  pending.DropOldest(1);
  EXPECT_TRUE(pending.Written(first));
  EXPECT_FALSE(pending.Written(second));
  EXPECT_EQ(Find(pending, "a", &value), PendingWrites::Known::Value) << "the newer group still holds it";
  EXPECT_EQ(value, 2);
  pending.DropOldest(1);
  EXPECT_TRUE(pending.Empty());
  EXPECT_EQ(Find(pending, "a"), PendingWrites::Known::Nothing);
}

TEST(PendingWrites, DeletingEverythingHidesTheFileUntilWritten) {
  PendingWrites pending;
  pending.Add(Set("a", 1), false);
  // The clear covers the older a=1 and keys the queue never saw, such as x, but not b=2, which is
  // added after it.
  pending.Add({}, true);
  pending.Add(Set("b", 2), false);
  EXPECT_TRUE(pending.ClearsFile());
  EXPECT_EQ(Find(pending, "a"), PendingWrites::Known::Absent);
  EXPECT_EQ(Find(pending, "x"), PendingWrites::Known::Absent);
  EXPECT_EQ(Find(pending, "b"), PendingWrites::Known::Value);
  // Drops a=1 and the clear. Only b=2 remains, so x is once more a question for the file.
  pending.DropOldest(2);
  EXPECT_FALSE(pending.ClearsFile());
  EXPECT_EQ(Find(pending, "x"), PendingWrites::Known::Nothing);
}

TEST(PendingWrites, AVeryLongQueueBecomesOneGroupOfLatestValuesThatCountsAsEveryMergedOne) {
  PendingWrites pending;
  std::vector<std::uint64_t> ids;
  for (int i = 0; i < 70000; ++i) ids.push_back(pending.Add(Set("counter." + std::to_string(i % 3), i), false));
  // Without merging there would be 70000 groups. Merging just past 65536 leaves one merged group
  // plus the roughly 4460 added afterwards.
  ASSERT_LT(pending.OldestWithin(1000000), 5000u) << "merged once it passed 65536 groups";
  std::int32_t value = 0;
  EXPECT_EQ(Find(pending, "counter.0", &value), PendingWrites::Known::Value);
  // counter.0 gets the multiples of 3, and 69999 is one (69999 % 3 is 0), so the last value is
  // 69999.
  EXPECT_EQ(value, 69999 - 69999 % 3);
  EXPECT_FALSE(pending.Written(ids.front()));
  // The single oldest group now stands for all the merged ones, so dropping it marks id 60000 as
  // written too.
  pending.DropOldest(1);
  EXPECT_TRUE(pending.Written(ids[60000]));
}

}  // namespace
