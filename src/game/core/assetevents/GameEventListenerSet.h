#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace game {

/// The listeners of one event asset, by address, each at most once, in the
/// order they registered.
class GameEventListenerSet {
 public:
  /// No effect when it is there already.
  void Add(void* listener);
  /// No effect when it is absent.
  void Remove(void* listener);
  bool Contains(const void* listener) const;
  std::size_t Count() const { return _listeners.size(); }

  /// Calls `call` for each listener registered when the walk began, unless it
  /// was removed since: a listener may unregister itself or others while the
  /// event is raised, and one that registers then hears the next raise.
  void ForEach(const std::function<void(void*)>& call) const;

 private:
  std::vector<void*> _listeners;
};

}  // namespace game
