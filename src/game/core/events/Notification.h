#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "game/core/events/DisposeContainer.h"
#include "game/core/events/EventPayload.h"
#include "game/core/events/Handler.h"
#include "game/core/events/HandlerList.h"

namespace game {

template <class Payload>
concept NotificationPayload = std::is_void_v<Payload> || EventPayload<Payload>;

/// A notification of one class (SoundSystem::SoundStateUpdated): a plain callback list with
/// the bus's call order, handler identity, disposal and receiver rules. It is not on the bus,
/// so no authored listener or sender can reach it by a key. Payload is void for a
/// notification without payload.
template <NotificationPayload Payload = void>
class Notification {
 public:
  // User-provided, so that classes holding one as a const member stay default-constructible
  // with clang too.
  Notification() {}  // NOLINT(modernize-use-equals-default)
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  /// The token must be kept: see EventManager.
  [[nodiscard]] DisposeContainer Add(Handler<Payload> handler) const {
    HandlerIdentity identity = handler.Identity();
    _handlers->Append(std::move(handler).Erased());
    // Weak, so a token disposed after the notification itself (at exit) does nothing.
    return DisposeContainer([handlers = std::weak_ptr<HandlerList>(_handlers), identity] {
      if (auto list = handlers.lock()) list->Remove(identity);
    });
  }
  /// An Object receiver's member function, which ends with the receiver; the token may be
  /// dropped and the pair removed by Remove.
  template <class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<Payload>, C*, M>
  DisposeContainer Add(C* receiver, M method) const {
    return Add(Handler<Payload>(receiver, method));
  }

  void Remove(const Handler<Payload>& handler) const { _handlers->Remove(handler.Identity()); }
  template <class C, class M>
    requires std::constructible_from<Handler<Payload>, C*, M>
  void Remove(C* receiver, M method) const {
    _handlers->Remove(HandlerIdentity::Of(receiver, method));
  }

  void Invoke() const
    requires std::is_void_v<Payload>
  {
    _handlers->Invoke(nullptr);
  }
  template <class P = Payload>
    requires(!std::is_void_v<P>)
  void Invoke(const std::type_identity_t<P>& value) const {
    _handlers->Invoke(&value);
  }

 private:
  std::shared_ptr<HandlerList> _handlers = std::make_shared<HandlerList>();
};

}  // namespace game
