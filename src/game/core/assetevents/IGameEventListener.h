#pragma once

namespace game {

/// Hears an event asset carrying a T.
template <class T>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventInvoked(T item) = 0;
};

}  // namespace game
