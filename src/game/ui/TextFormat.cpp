#include "game/ui/TextFormat.h"

namespace game {

std::string FormatWith(std::string_view format, std::string_view value) {
  constexpr std::string_view placeholder = "{0}";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = format.find(placeholder); at != std::string_view::npos; at = format.find(placeholder, from)) {
    out.append(format.substr(from, at - from)).append(value);
    from = at + placeholder.size();
  }
  out.append(format.substr(from));
  return out;
}

}  // namespace game
