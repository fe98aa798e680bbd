#include "engine/core/Object.h"

#include <unordered_map>

namespace engine {
namespace {

// Main thread only, like the rest of the engine.
int g_nextId = 1;

std::unordered_map<int, Object*>& Registry() {
  static std::unordered_map<int, Object*> registry;
  return registry;
}

}  // namespace

Object::Object() : _instanceId(g_nextId++) { Registry().emplace(_instanceId, this); }

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::~Object() { Registry().erase(_instanceId); }

Object* Object::FindById(int id) {
  auto& registry = Registry();
  auto it = registry.find(id);
  return it == registry.end() ? nullptr : it->second;
}

}  // namespace engine
