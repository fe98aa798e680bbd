#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// `format` with every "{0}" replaced by `value`, as the authored label formats ("x{0}") read.
std::string FormatWith(std::string_view format, std::string_view value);
/// `format` with every "{i}" replaced by the i-th of `values` ("{0}/{1}", "{0}:{1}").
std::string FormatWith(std::string_view format, std::initializer_list<std::string_view> values);

}  // namespace game
