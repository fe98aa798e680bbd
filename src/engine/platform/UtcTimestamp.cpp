#include "engine/platform/UtcTimestamp.h"

#include <fmt/format.h>

namespace engine {
namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::system_clock;

// The number written in text[from, from + width) when every character there is a digit.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t width) {
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

// Calendar arithmetic rather than gmtime/timegm: the C library's versions differ across
// platforms (some stop at 2038, some normalise fields silently), the calendar types do not.
std::string FormatUtcTimestamp(system_clock::time_point time) {
  const auto sinceEpoch = std::chrono::floor<milliseconds>(time);
  const auto day = std::chrono::floor<days>(sinceEpoch);
  const std::chrono::year_month_day date{day};
  const auto ofDay = (sinceEpoch - day).count();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ofDay / 3'600'000,
                     ofDay / 60'000 % 60, ofDay / 1000 % 60, ofDay % 1000);
}

std::optional<system_clock::time_point> ParseUtcTimestamp(std::string_view text) {
  // Fixed width: "YYYY-MM-DDTHH:MM:SS.mmmZ", digits only where digits stand.
  if (text.size() != 24) return std::nullopt;
  for (const auto& [at, mark] : {std::pair{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}, {19, '.'}, {23, 'Z'}}) {
    if (text[static_cast<std::size_t>(at)] != mark) return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  const auto millis = Digits(text, 20, 3);
  if (!year || !month || !day || !hour || !minute || !second || !millis) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  // Days the clock can hold (its ticks are nanoseconds on some platforms: years 1678 to 2261).
  const std::chrono::sys_days midnight{date};
  if (midnight <= std::chrono::ceil<days>(system_clock::time_point::min()) ||
      midnight >= std::chrono::floor<days>(system_clock::time_point::max())) {
    return std::nullopt;
  }
  return midnight + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
         std::chrono::seconds(*second) + milliseconds(*millis);
}

}  // namespace engine
