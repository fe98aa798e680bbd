/*
 * Lays an integer out by a digit pattern, walking the pattern from its end and reversing the
 * result.
 */
#include "game/ui/counters/NumberFormat.h"

#include <algorithm>
#include <cstdlib>

namespace game {
namespace {

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

}  // namespace

// The value is widened before its sign is dropped, since the lowest int has no positive
// counterpart in an int.
std::string FormatCustomNumber(int value, std::string_view format) {
  const std::size_t first = format.find_first_of("0#");
  const std::size_t last = format.find_last_of("0#");
  // Zero has no significant digits: "#" leaves it out, "0" pads it.
  const std::string digits =
      value == 0 ? "" : std::to_string(std::llabs(static_cast<long long>(value)));
  bool grouping = false;
  if (first != std::string_view::npos) {
    for (std::size_t i = first + 1; i < last; ++i) grouping = grouping || format[i] == ',';
  }

  // Built right to left, as digits are placed from the last placeholder on.
  std::string reversed;
  std::size_t remaining = digits.size();
  int placed = 0;
  auto put = [&](char digit) {
    // The separator goes in before every fourth digit, wherever the format's comma stands: 1234 in
    // "#,##0" is built as "432,1" and reversed to "1,234".
    if (grouping && placed > 0 && placed % 3 == 0) reversed.push_back(',');
    reversed.push_back(digit);
    ++placed;
  };
  for (std::size_t i = format.size(); i-- > 0;) {
    const char c = format[i];
    if (IsPlaceholder(c)) {
      // The leftmost placeholder takes all digits left: 1234567 in "000000" reaches it with 2 and
      // 1 still to place, so none is lost.
      if (i == first) {
        if (remaining == 0 && c == '0') put('0');
        while (remaining > 0) put(digits[--remaining]);
      } else if (remaining > 0) {
        put(digits[--remaining]);
      } else if (c == '0') {
        put('0');
      }
    } else if (!(grouping && c == ',' && i > first && i < last)) {
      reversed.push_back(c);
    }
  }
  std::reverse(reversed.begin(), reversed.end());
  // The sign precedes literal text too: -5 in "x0" gives "-x5".
  return value < 0 ? "-" + reversed : reversed;
}

}  // namespace game
