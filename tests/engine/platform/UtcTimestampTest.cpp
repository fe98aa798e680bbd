#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/UtcTimestamp.h"

namespace {

using std::chrono::system_clock;

TEST(UtcTimestamp, WritesUtcToTheMillisecondAndReadsItBack) {
  const auto time = system_clock::from_time_t(1893573000) + std::chrono::milliseconds(250);
  EXPECT_EQ(engine::FormatUtcTimestamp(time), "2030-01-02T08:30:00.250Z");
  EXPECT_EQ(engine::ParseUtcTimestamp("2030-01-02T08:30:00.250Z"), time);
  EXPECT_EQ(engine::FormatUtcTimestamp(system_clock::from_time_t(0)), "1970-01-01T00:00:00.000Z");
}

class UtcTimestampRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(UtcTimestampRefused, IsNotATime) {
  EXPECT_EQ(engine::ParseUtcTimestamp(GetParam()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(UtcTimestamp, UtcTimestampRefused,
                         ::testing::Values("", "tomorrow", "2030-01-02 08:30:00.250Z", "2030-01-02T08:30:00.250",
                                           "2030-13-02T08:30:00.250Z", "2030-02-30T08:30:00.250Z",
                                           "2030-01-02T24:00:00.000Z", "2030-01-02T08:60:00.000Z",
                                           "2030-01-02T08:30:00.-25Z", "2030-01-02T08:30:00.250Z "));

}  // namespace
