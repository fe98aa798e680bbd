#pragma once

#include <string>
#include <string_view>

namespace game {

/// `value` laid out by a custom numeric format of digit placeholders: "0" shows a digit or a
/// padding zero, "#" a digit only when there is one, "," between placeholders groups thousands,
/// anything else is kept as it stands; digits beyond the placeholders go to the leftmost one.
/// "000000" pads to six digits, "#,##0" groups, "#" shows 0 as nothing. Negative values start
/// with "-".
std::string FormatCustomNumber(int value, std::string_view format);

}  // namespace game
