/*
 * Builds the exception for an enumeration value without a name, for example "enumeration value 99
 * has no member name to key an event with".
 */
#include "game/core/events/EventKey.h"

#include <stdexcept>

#include <fmt/format.h>

namespace game {

void EventKey::ThrowUndeclared(std::string_view enumName, long long value) {
  throw std::invalid_argument(
      fmt::format("{} value {} has no member name to key an event with", enumName, value));
}

}  // namespace game
