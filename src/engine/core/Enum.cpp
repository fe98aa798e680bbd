/*
 * Cuts a comma-separated list into names without whitespace, in order, so that a name's index
 * equals its enum value.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <stdexcept>

namespace engine {

std::vector<std::string> SplitEnumMemberNames(std::string_view list) {
  std::vector<std::string> names;
  std::string current;
  auto flush = [&] {
    // Empty pieces are skipped, so a trailing comma as in "A, B," still gives two names.
    if (!current.empty()) names.push_back(current);
    current.clear();
  };
  for (char c : list) {
    if (c == ',') {
      flush();
    } else if (c == '=') {
      throw std::logic_error("SE_ENUM members take their values in order; drop '=' in: " +
                             std::string(list));
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      current.push_back(c);
    }
  }
  flush();
  return names;
}

}  // namespace engine
