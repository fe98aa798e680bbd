/*
 * Checks that instants are written as UTC text with milliseconds and read back to the same
 * instant. Both directions are compared with fixed text and with separately computed dates, so an
 * error shared by the writer and the reader cannot cancel out. Malformed or impossible dates must
 * give no value instead of being adjusted to a nearby one.
 */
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

// The day and the time within it are added to give the expected instant, without using the code
// under test.
struct CalendarCase {
  const char* text;
  std::chrono::sys_days day;
  std::chrono::milliseconds ofDay;
};

class UtcTimestampCalendar : public ::testing::TestWithParam<CalendarCase> {};

// Past 2038 and across leap days, where 32-bit time and hand-made calendars go wrong.
TEST_P(UtcTimestampCalendar, WritesAndReadsTheSameInstant) {
  const auto& c = GetParam();
  const system_clock::time_point time = c.day + c.ofDay;
  EXPECT_EQ(engine::FormatUtcTimestamp(time), c.text);
  EXPECT_EQ(engine::ParseUtcTimestamp(c.text), time);
}

using namespace std::chrono_literals;
using std::chrono::sys_days;
using std::chrono::year;
// The first case is 2147483648 seconds after 1970, one more than a signed 32-bit count can hold.
// 2100 is not a leap year, so its March 1 follows February 28. The last case lies 500 ms before
// 1970: rounding the seconds towards zero instead of down would put it on the wrong day.
INSTANTIATE_TEST_SUITE_P(
    UtcTimestamp, UtcTimestampCalendar,
    ::testing::Values(CalendarCase{"2038-01-19T03:14:08.000Z", sys_days{year{2038} / 1 / 19}, 3h + 14min + 8s},
                      CalendarCase{"2040-02-29T23:59:59.999Z", sys_days{year{2040} / 2 / 29}, 24h - 1ms},
                      CalendarCase{"2100-03-01T00:00:00.000Z", sys_days{year{2100} / 3 / 1}, 0ms},
                      CalendarCase{"2200-12-31T12:00:00.001Z", sys_days{year{2200} / 12 / 31}, 12h + 1ms},
                      CalendarCase{"1969-12-31T23:59:59.500Z", sys_days{year{1969} / 12 / 31}, 24h - 500ms}));

class UtcTimestampRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(UtcTimestampRefused, IsNotATime) {
  EXPECT_EQ(engine::ParseUtcTimestamp(GetParam()), std::nullopt);
}

// Several cases have the right length but a sign or a space where a digit belongs, which common
// number parsers accept, so each position has to be checked. Days are checked against their month
// and year: February 29 is refused in 2100. Second 60 and hour 24 are refused as well.
INSTANTIATE_TEST_SUITE_P(UtcTimestamp, UtcTimestampRefused,
                         ::testing::Values("", "tomorrow", "2030-01-02 08:30:00.250Z", "2030-01-02T08:30:00.250",
                                           "2030-13-02T08:30:00.250Z", "2030-02-30T08:30:00.250Z",
                                           "2030-01-02T24:00:00.000Z", "2030-01-02T08:60:00.000Z",
                                           "2030-01-02T08:30:00.-25Z", "2030-01-02T08:30:00.250Z ",
                                           "2030-00-02T08:30:00.250Z", "2030-01-00T08:30:00.250Z",
                                           "2030-01-02T08:30:60.000Z", "2100-02-29T08:30:00.000Z",
                                           "2041-04-31T08:30:00.000Z", "+030-01-02T08:30:00.250Z",
                                           "2030-01-02T08:30: 0.250Z", "2030-01-02T08:30:00.+25Z"));

}  // namespace
