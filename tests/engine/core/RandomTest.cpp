/*
 * Checks that engine::Random repeats its draws for a given seed, keeps to the ranges asked for and
 * gives pinned values. The seeds are fixed, so a run passes or fails the same way each time.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
  engine::Random a(42);
  engine::Random b(42);
  engine::Random c(43);
  int same = 0;
  int differ = 0;
  for (int i = 0; i < 100; ++i) {
    auto x = a.Next();
    same += x == b.Next();
    differ += x != c.Next();
  }
  EXPECT_EQ(same, 100);
  EXPECT_EQ(differ, 100);
}

TEST(Random, RangesStayInsideAndCoverTheirEnds) {
  engine::Random random(7);
  std::array<int, 5> seen{};
  bool floatLow = false;
  bool floatHigh = false;
  for (int i = 0; i < 20000; ++i) {
    // The whole-number range leaves out its upper end, so 3 to 7 can come up; the float check
    // below allows the end itself.
    int n = random.Range(3, 8);
    ASSERT_GE(n, 3);
    ASSERT_LT(n, 8);
    ++seen[static_cast<std::size_t>(n - 3)];
    float f = random.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    floatLow |= f < -0.999f;
    floatHigh |= f > 0.999f;
    double v = random.Value();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
  }
  // 20000 draws over five values give 4000 each on average. The standard deviation is about 57, so
  // 300 leaves ample room.
  for (int count : seen) EXPECT_NEAR(count, 4000, 300) << "uniform over the range";
  EXPECT_TRUE(floatLow && floatHigh);
  EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its start";
}

TEST(Random, DrawsArePinned) {
  // Recorded headless runs depend on these staying the same on every platform.
  engine::Random random(2026);
  EXPECT_EQ(random.Range(0, 100), 9);
  EXPECT_EQ(random.Range(0, 100), 12);
  EXPECT_EQ(random.Range(0, 100), 18);
  EXPECT_EQ(engine::Random(1).Next(), 12966619160104079557ull);
}

}  // namespace
