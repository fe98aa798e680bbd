#include "engine/scene/FrameHooks.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {
namespace {

// Filled while classes register, before main; read from the main thread only.
std::unordered_map<std::type_index, std::uint8_t>& Remembered() {
  static std::unordered_map<std::type_index, std::uint8_t> hooks;
  return hooks;
}

}  // namespace

void FrameHooks::Record(const std::type_info& type, std::uint8_t hooks) { Remembered()[type] = hooks; }

std::uint8_t FrameHooks::Find(const Component& component) {
  auto& remembered = Remembered();
  auto it = remembered.find(typeid(component));
  return it == remembered.end() ? std::uint8_t{All} : it->second;
}

}  // namespace engine
