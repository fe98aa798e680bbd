#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace game {

/// The listeners of one event asset, by address, each at most once, in the
/// order they registered. A listener that is an engine Object leaves the set
/// when it is destroyed, registered or not: the asset outlives scenes, and a
/// listener that never unregistered must not be called after it is gone.
class GameEventListenerSet {
 public:
  /// No effect when it is there already. `owner` is the listener as an
  /// Object, or null when it is none.
  void Add(void* listener, const engine::Object* owner);
  /// No effect when it is absent.
  void Remove(const void* listener);
  bool Contains(const void* listener) const;
  std::size_t Count() const;

  /// Calls `call` for each listener registered when the walk began, unless it
  /// was removed or destroyed since: a listener may unregister itself or
  /// others while the event is raised, and one that registers then hears the
  /// next raise.
  void ForEach(const std::function<void(void*)>& call);

 private:
  struct Entry {
    void* listener;
    std::optional<engine::Handle<const engine::Object>> owner;
    bool IsLive() const { return !owner || owner->Get() != nullptr; }
  };

  // Before any lookup, so a new listener at a destroyed one's address is not
  // taken for it.
  void DropDestroyed();

  std::vector<Entry> _listeners;
};

}  // namespace game
