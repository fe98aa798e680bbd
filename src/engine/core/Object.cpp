#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

// Main thread only, like the rest of the engine.
int g_nextId = 1;

// Never destroyed, like the slot table below: objects in static storage (the resource store's
// templates) die at exit in any order, some after a registry made later than their owner.
std::unordered_map<int, Object*>& Registry() {
  static auto& registry = *new std::unordered_map<int, Object*>;
  return registry;
}

constexpr std::uint32_t kNoFreeSlot = UINT32_MAX;

// The slot table's bookkeeping, constant-initialised like the table itself so
// that objects made by static initialisers find it ready. The table is never
// freed: handles in static storage may still ask it at exit.
std::uint32_t g_slotCount = 0;
std::uint32_t g_slotCapacity = 0;
std::uint32_t g_firstFree = kNoFreeSlot;

}  // namespace

// A freed slot first, else a new one (the table grows by doubling).
std::uint32_t Object::TakeSlot() {
  if (g_firstFree != kNoFreeSlot) {
    std::uint32_t slot = g_firstFree;
    g_firstFree = _slots[slot].nextFree;
    return slot;
  }
  if (g_slotCount == g_slotCapacity) {
    std::uint32_t capacity = std::max<std::uint32_t>(1024, g_slotCapacity * 2);
    auto* grown = new Slot[capacity]{};
    if (_slots) std::memcpy(grown, _slots, sizeof(Slot) * g_slotCount);
    delete[] _slots;
    _slots = grown;
    g_slotCapacity = capacity;
  }
  // Generation 0 is what an empty handle holds, so no object lives under it.
  _slots[g_slotCount] = {1, kNoFreeSlot};
  return g_slotCount++;
}

Object::Object() : _instanceId(g_nextId++), _slot(TakeSlot()), _generation(_slots[_slot].generation) {
  Registry().emplace(_instanceId, this);
}

Object::Object(std::string name) : Object() { _name = std::move(name); }

Object::~Object() {
  Registry().erase(_instanceId);
  Slot& slot = _slots[_slot];
  // Every handle to this object now reads as empty.
  if (++slot.generation == 0) slot.generation = 1;
  slot.nextFree = g_firstFree;
  g_firstFree = _slot;
}

Object* Object::FindById(int id) {
  auto& registry = Registry();
  auto it = registry.find(id);
  return it == registry.end() ? nullptr : it->second;
}

}  // namespace engine
