#pragma once

#include <any>
#include <span>
#include <type_traits>

#include "game/core/events/DisposeContainer.h"
#include "game/core/events/EventKey.h"
#include "game/core/events/EventPayload.h"
#include "game/core/events/Handler.h"
#include "game/core/events/HandlerIdentity.h"

namespace game {

/// The payload of the object-array channel. Handlers see the raiser's array itself.
using ObjectArray = std::span<const std::any>;

/// The process-wide event bus. A key lives separately on the no-argument channel, on the
/// object-array channel and on one typed channel per payload type T. The typed channel is the
/// T written at the call site, never the value's dynamic type, so typed calls spell T out and
/// a raise typed as a base class reaches none of the handlers of T. T follows EventPayload:
/// an engine Object travels as `T*`, anything else by value; typed handlers get it as
/// `const T&`.
///
/// Add appends a subscription and returns the DisposeContainer that removes it; duplicates are
/// allowed and each is called. Remove takes out the first subscription equal to the handler
/// (see Handler); removing an unknown one does nothing. Invoke calls the key's handlers in
/// subscription order, including handlers added during the raise and excluding those removed
/// during it; a handler's exception ends the raise and reaches the raiser. Raising a key
/// without subscribers does nothing. Tables live for the whole run. Main thread only.
///
/// A handler whose receiver (or owner) Object has been destroyed is never called, whether or
/// not it was unsubscribed. The token of an Object receiver's member function may be dropped:
/// the pair is removable by a fresh handler and ends with the receiver. Any other token must be
/// kept (Add is [[nodiscard]] for those), as it is the only thing that ends a subscription
/// whose callable may outlive what it captured.
class EventManager {
 public:
  EventManager() = delete;

  // No-argument channel.
  [[nodiscard]] static DisposeContainer Add(EventKey key, Handler<> handler);
  static void Remove(EventKey key, const Handler<>& handler);
  static void Invoke(EventKey key);

  template <class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<>, C*, M>
  static DisposeContainer Add(EventKey key, C* receiver, M method) {
    return Add(key, Handler<>(receiver, method));
  }
  template <class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<>, C*, M>
  static void Remove(EventKey key, C* receiver, M method) {
    RemoveErased(kNoArgs, key, HandlerIdentity::Of(receiver, method));
  }

  // Object-array channel.
  [[nodiscard]] static DisposeContainer Add(EventKey key, Handler<ObjectArray> handler);
  static void Remove(EventKey key, const Handler<ObjectArray>& handler);
  static void Invoke(EventKey key, ObjectArray args);

  template <class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<ObjectArray>, C*, M>
  static DisposeContainer Add(EventKey key, C* receiver, M method) {
    return Add(key, Handler<ObjectArray>(receiver, method));
  }
  template <class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<ObjectArray>, C*, M>
  static void Remove(EventKey key, C* receiver, M method) {
    RemoveErased(kObjectArgs, key, HandlerIdentity::Of(receiver, method));
  }

  // Typed channel of T.
  template <EventPayload T>
  [[nodiscard]] static DisposeContainer Add(EventKey key, std::type_identity_t<Handler<T>> handler) {
    return AddErased(ChannelOf<T>(), key, std::move(handler).Erased());
  }
  template <EventPayload T>
  static void Remove(EventKey key, const std::type_identity_t<Handler<T>>& handler) {
    RemoveErased(ChannelOf<T>(), key, handler.Identity());
  }
  template <EventPayload T>
  static void Invoke(EventKey key, const std::type_identity_t<T>& value) {
    InvokeErased(ChannelOf<T>(), key, &value);
  }

  template <EventPayload T, class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<T>, C*, M>
  static DisposeContainer Add(EventKey key, C* receiver, M method) {
    return AddErased(ChannelOf<T>(), key, Handler<T>(receiver, method).Erased());
  }
  template <EventPayload T, class C, class M>
    requires SelfEndingHandler<C, M> && std::constructible_from<Handler<T>, C*, M>
  static void Remove(EventKey key, C* receiver, M method) {
    RemoveErased(ChannelOf<T>(), key, HandlerIdentity::Of(receiver, method));
  }

 private:
  // Channels of the untyped forms, private so no payload type can share them.
  static constexpr char kNoArgsTag = 0;
  static constexpr char kObjectArgsTag = 0;
  static constexpr ChannelId kNoArgs = &kNoArgsTag;
  static constexpr ChannelId kObjectArgs = &kObjectArgsTag;

  static DisposeContainer AddErased(ChannelId channel, EventKey key, ErasedHandler handler);
  static void RemoveErased(ChannelId channel, EventKey key, const HandlerIdentity& identity);
  static void InvokeErased(ChannelId channel, EventKey key, const void* payload);
};

}  // namespace game
