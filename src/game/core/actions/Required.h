#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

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

/// The target of `reference` while it lives; else throws as ThrowNotSet.
template <class T>
T& Required(const engine::Handle<T>& reference, const engine::Component& owner, std::string_view field) {
  return Required(reference.Get(), owner, field);
}

/// The target of element `index` of `list` while it lives; else throws as ThrowNotSetAt.
template <class T>
T& RequiredAt(const std::vector<engine::Handle<T>>& list, std::size_t index, const engine::Component& owner,
              std::string_view field) {
  T* target = list[index].Get();
  if (!target) ThrowNotSetAt(owner, field, index);
  return *target;
}

}  // namespace game
