#pragma once

#include <string>
#include <string_view>

namespace game {

/// `format` with every "{0}" replaced by `value`, as the authored label formats ("x{0}") read.
std::string FormatWith(std::string_view format, std::string_view value);

}  // namespace game
