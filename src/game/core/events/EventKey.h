#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"

namespace game {

/// The text an event is addressed by: a string as given, or an enumeration member's declared
/// name, so `MainEnumEvent::Restart` and "Restart" are one key, and members of different
/// enumerations that share a name share the event. Keys compare case-sensitively.
/// Meant to be built at the call site: it may view the caller's string, so do not keep it.
class EventKey {
 public:
  EventKey(const char* text) : _text(text) {}
  EventKey(std::string_view text) : _text(text) {}
  EventKey(const std::string& text) : _text(text) {}

  /// Throws std::invalid_argument for a value that is not a declared member: without a name
  /// it would silently share the empty key with every other such value.
  template <engine::NamedEnum E>
  EventKey(E member) : _text(engine::EnumName(member)) {
    if (!_text.empty()) return;
    if constexpr (requires { EnumTypeName(member); }) {
      ThrowUndeclared(EnumTypeName(member), static_cast<long long>(member));
    } else {
      ThrowUndeclared("enumeration", static_cast<long long>(member));
    }
  }

  std::string_view Text() const { return _text; }

 private:
  [[noreturn]] static void ThrowUndeclared(std::string_view enumName, long long value);

  std::string_view _text;
};

}  // namespace game
