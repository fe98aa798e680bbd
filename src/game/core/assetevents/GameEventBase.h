#pragma once

#include <cstddef>

#include "engine/content/Asset.h"
#include "game/core/assetevents/GameEventListenerSet.h"
#include "game/core/assetevents/IGameEventListener.h"

namespace game {

/// An event asset carrying a T: components that reference the same asset
/// raise it and hear it, across scenes. A listener that is an engine Object
/// is never called once destroyed, even if it did not unregister.
template <class T>
class GameEventBase : public engine::Asset {
 public:
  ~GameEventBase() override = 0;

  /// Calls every registered listener with `item`, as GameEventListenerSet::ForEach walks.
  void Invoke(T item) {
    _listeners.ForEach(
        [&item](void* listener) { static_cast<IGameEventListener<T>*>(listener)->OnEventInvoked(item); });
  }
  void RegisterListener(IGameEventListener<T>* listener) {
    _listeners.Add(listener, dynamic_cast<const engine::Object*>(listener));
  }
  void UnregisterListener(IGameEventListener<T>* listener) { _listeners.Remove(listener); }
  std::size_t ListenerCount() const { return _listeners.Count(); }

 private:
  GameEventListenerSet _listeners;
};

template <class T>
GameEventBase<T>::~GameEventBase() = default;

}  // namespace game
