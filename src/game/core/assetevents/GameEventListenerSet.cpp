/*
 * Keeps the listeners of an event and walks them while they may change the set. Entries whose
 * owner is destroyed are purged before each add, remove and walk; the const queries skip them
 * instead.
 */
#include "game/core/assetevents/GameEventListenerSet.h"

#include <algorithm>

namespace game {

void GameEventListenerSet::Add(void* listener, const engine::Object* owner) {
  DropDestroyed();
  if (Contains(listener)) return;
  Entry entry{listener, std::nullopt};
  // A null owner must leave the optional empty: a handle holding null would count as destroyed and
  // be purged.
  if (owner) entry.owner = engine::Handle<const engine::Object>(owner);
  _listeners.push_back(entry);
}

void GameEventListenerSet::Remove(const void* listener) {
  DropDestroyed();
  std::erase_if(_listeners, [&](const Entry& entry) { return entry.listener == listener; });
}

bool GameEventListenerSet::Contains(const void* listener) const {
  return std::any_of(_listeners.begin(), _listeners.end(),
                     [&](const Entry& entry) { return entry.listener == listener && entry.IsLive(); });
}

std::size_t GameEventListenerSet::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_listeners.begin(), _listeners.end(), [](const Entry& entry) { return entry.IsLive(); }));
}

void GameEventListenerSet::ForEach(const std::function<void(void*)>& call) {
  DropDestroyed();
  // Calls may add or remove entries, which would invalidate iterators into _listeners. If the
  // first of three listeners removes the third, the copy still holds it, but the check below skips
  // it.
  const std::vector<Entry> snapshot = _listeners;
  for (const Entry& entry : snapshot) {
    if (!entry.IsLive()) continue;
    // Still the same registration: a listener removed meanwhile and another
    // registered at its address must not be called in its place.
    const bool registered = std::any_of(_listeners.begin(), _listeners.end(), [&](const Entry& current) {
      return current.listener == entry.listener && current.owner == entry.owner;
    });
    if (registered) call(entry.listener);
  }
}

void GameEventListenerSet::DropDestroyed() {
  std::erase_if(_listeners, [](const Entry& entry) { return !entry.IsLive(); });
}

}  // namespace game
