#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

#include "game/core/events/DisposeContainer.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/Handler.h"

namespace game {

/// A static notification of one class (SoundSystem::SoundStateUpdated): a plain callback list.
/// It rides on the event bus under a key with a dot, which no enumeration member can spell, so
/// it keeps the bus's call order, handler identity and disposal rules without a second copy of
/// them. Payload is void for a notification without payload.
template <class Payload = void>
class Notification {
 public:
  /// `key` must be a literal ("SoundSystem.SoundStateUpdated"): it is viewed, not copied.
  explicit constexpr Notification(std::string_view key) : _key(key) {}

  DisposeContainer Add(Handler<Payload> handler) const {
    if constexpr (std::is_void_v<Payload>) {
      return EventManager::Add(_key, std::move(handler));
    } else {
      return EventManager::Add<Payload>(_key, std::move(handler));
    }
  }
  template <class C, class M>
  DisposeContainer Add(C* receiver, M method) const {
    return Add(Handler<Payload>(receiver, method));
  }

  void Remove(const Handler<Payload>& handler) const {
    if constexpr (std::is_void_v<Payload>) {
      EventManager::Remove(_key, handler);
    } else {
      EventManager::Remove<Payload>(_key, handler);
    }
  }
  template <class C, class M>
  void Remove(C* receiver, M method) const {
    Remove(Handler<Payload>(receiver, method));
  }

  void Invoke() const
    requires std::is_void_v<Payload>
  {
    EventManager::Invoke(_key);
  }
  template <class P = Payload>
    requires(!std::is_void_v<P>)
  void Invoke(const P& value) const {
    EventManager::Invoke<P>(_key, value);
  }

 private:
  std::string_view _key;
};

}  // namespace game
