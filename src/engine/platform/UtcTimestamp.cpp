#include "engine/platform/UtcTimestamp.h"

#include <cstdio>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::system_clock;

}  // namespace

std::string FormatUtcTimestamp(system_clock::time_point time) {
  const auto sinceEpoch = std::chrono::floor<milliseconds>(time).time_since_epoch();
  const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const std::time_t whole = static_cast<std::time_t>(seconds.count());
  std::tm utc{};
  gmtime_r(&whole, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                     utc.tm_hour, utc.tm_min, utc.tm_sec, (sinceEpoch - seconds).count());
}

std::optional<system_clock::time_point> ParseUtcTimestamp(std::string_view text) {
  // Fixed width: "YYYY-MM-DDTHH:MM:SS.mmmZ".
  if (text.size() != 24) return std::nullopt;
  const std::string copy(text);
  std::tm utc{};
  int millis = 0;
  int consumed = 0;
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3dZ%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                  &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &millis, &consumed) != 7 ||
      consumed != 24) {
    return std::nullopt;
  }
  if (millis < 0) return std::nullopt;
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  const std::tm wanted = utc;
  const std::time_t seconds = timegm(&utc);
  // timegm normalises out-of-range fields (month 13, second 61); such text is not ours.
  if (utc.tm_year != wanted.tm_year || utc.tm_mon != wanted.tm_mon || utc.tm_mday != wanted.tm_mday ||
      utc.tm_hour != wanted.tm_hour || utc.tm_min != wanted.tm_min || utc.tm_sec != wanted.tm_sec) {
    return std::nullopt;
  }
  return system_clock::from_time_t(seconds) + milliseconds(millis);
}

}  // namespace engine
