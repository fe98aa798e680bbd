#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace game {

/// Throws std::logic_error naming the component's class, its object and the
/// empty reference: a wrapper fired without what it wraps is an authoring
/// error, which the hook that fired it logs.
[[noreturn]] void ThrowNotSet(const engine::Component& owner, std::string_view field);
/// The same for element `index` of the list `field`.
[[noreturn]] void ThrowNotSetAt(const engine::Component& owner, std::string_view field, std::size_t index);

/// `reference` when it is set; else throws as ThrowNotSet.
template <class T>
T& Required(T* reference, const engine::Component& owner, std::string_view field) {
  if (!reference) ThrowNotSet(owner, field);
  return *reference;
}

/// Element `index` of `list` when it is set; else throws as ThrowNotSetAt.
template <class T>
T& RequiredAt(const std::vector<T*>& list, std::size_t index, const engine::Component& owner, std::string_view field) {
  if (!list[index]) ThrowNotSetAt(owner, field, index);
  return *list[index];
}

}  // namespace game
