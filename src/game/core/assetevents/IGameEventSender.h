#pragma once

namespace game {

/// Raises an event asset carrying a T.
template <class T>
class IGameEventSender {
 public:
  virtual ~IGameEventSender() = default;
  virtual void Send(T item) = 0;
};

}  // namespace game
