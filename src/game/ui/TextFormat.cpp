/*
 * Fills numbered placeholders in a text, one pass over the whole string per value.
 */
#include "game/ui/TextFormat.h"

namespace game {

// The braces select the list overload; without them this function would call itself endlessly.
std::string FormatWith(std::string_view format, std::string_view value) { return FormatWith(format, {value}); }

std::string FormatWith(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string out(format);
  std::size_t index = 0;
  for (std::string_view value : values) {
    const std::string placeholder = "{" + std::to_string(index++) + "}";
    std::string replaced;
    std::size_t from = 0;
    // The search resumes behind the placeholder, so a value containing "{0}" is not expanded again
    // in its own pass.
    for (std::size_t at = out.find(placeholder); at != std::string::npos; at = out.find(placeholder, from)) {
      replaced.append(out, from, at - from).append(value);
      from = at + placeholder.size();
    }
    out = replaced.append(out, from);
  }
  return out;
}

}  // namespace game
