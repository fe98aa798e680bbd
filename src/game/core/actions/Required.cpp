/*
 * Builds the error for references that are empty at the moment they are needed.
 */
#include "game/core/actions/Required.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Component.h"

namespace game {

void ThrowNotSet(const engine::Component& owner, std::string_view field) {
  // typeid sees the dynamic class of owner; an unregistered class is reported as "component".
  const engine::ClassInfo* type = engine::ClassRegistry::Find(typeid(owner));
  throw std::logic_error(
      fmt::format("{} on '{}': {} is not set", type ? type->Name() : "component", owner.Describe(), field));
}

void ThrowNotSetAt(const engine::Component& owner, std::string_view field, std::size_t index) {
  // Index 2 of "_actions" reads "_actions[2]".
  ThrowNotSet(owner, fmt::format("{}[{}]", field, index));
}

}  // namespace game
