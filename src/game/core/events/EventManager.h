#pragma once

#include <any>
#include <span>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "game/core/events/DisposeContainer.h"
#include "game/core/events/EventKey.h"
#include "game/core/events/Handler.h"
#include "game/core/events/HandlerIdentity.h"

namespace game {

/// The payload of the object-array channel. Handlers see the raiser's array itself.
using ObjectArray = std::span<const std::any>;

/// The process-wide event bus. A key lives separately on the no-argument channel, on the
/// object-array channel and on one typed channel per payload type T. The typed channel is the
/// T written at the call site, never the value's dynamic type, so typed calls spell T out and
/// a raise typed as a base class reaches none of the handlers of T. Typed handlers get the
/// value as `const T&`; an object a handler is to change or keep travels as a pointer
/// (T = Player*).
///
/// Add appends a subscription and returns the DisposeContainer that removes it; duplicates are
/// allowed and each is called. Remove takes out the first subscription equal to the handler
/// (see Handler); removing an unknown one does nothing. Invoke calls the key's handlers in
/// subscription order, including handlers added during the raise and excluding those removed
/// during it; a handler's exception ends the raise and reaches the raiser. Raising a key
/// without subscribers does nothing. Tables live for the whole run. Main thread only.
class EventManager {
 public:
  EventManager() = delete;

  // No-argument channel.
  static DisposeContainer Add(EventKey key, Handler<> handler);
  static void Remove(EventKey key, const Handler<>& handler);
  static void Invoke(EventKey key);

  template <class C, class M>
    requires std::constructible_from<Handler<>, C*, M>
  static DisposeContainer Add(EventKey key, C* receiver, M method) {
    return Add(key, Handler<>(receiver, method));
  }
  template <class C, class M>
    requires std::constructible_from<Handler<>, C*, M>
  static void Remove(EventKey key, C* receiver, M method) {
    RemoveErased(typeid(NoArgs), key, HandlerIdentity::Of(receiver, method));
  }

  // Object-array channel.
  static DisposeContainer Add(EventKey key, Handler<ObjectArray> handler);
  static void Remove(EventKey key, const Handler<ObjectArray>& handler);
  static void Invoke(EventKey key, ObjectArray args);

  template <class C, class M>
    requires std::constructible_from<Handler<ObjectArray>, C*, M>
  static DisposeContainer Add(EventKey key, C* receiver, M method) {
    return Add(key, Handler<ObjectArray>(receiver, method));
  }
  template <class C, class M>
    requires std::constructible_from<Handler<ObjectArray>, C*, M>
  static void Remove(EventKey key, C* receiver, M method) {
    RemoveErased(typeid(ObjectArgs), key, HandlerIdentity::Of(receiver, method));
  }

  // Typed channel of T.
  template <class T>
  static DisposeContainer Add(EventKey key, std::type_identity_t<Handler<T>> handler) {
    return AddErased(typeid(T), key, std::move(handler).Erased());
  }
  template <class T>
  static void Remove(EventKey key, const std::type_identity_t<Handler<T>>& handler) {
    RemoveErased(typeid(T), key, handler.Identity());
  }
  template <class T>
  static void Invoke(EventKey key, const std::type_identity_t<T>& value) {
    InvokeErased(typeid(T), key, &value);
  }

  template <class T, class C, class M>
    requires std::constructible_from<Handler<T>, C*, M>
  static DisposeContainer Add(EventKey key, C* receiver, M method) {
    return Add<T>(key, Handler<T>(receiver, method));
  }
  template <class T, class C, class M>
    requires std::constructible_from<Handler<T>, C*, M>
  static void Remove(EventKey key, C* receiver, M method) {
    RemoveErased(typeid(T), key, HandlerIdentity::Of(receiver, method));
  }

 private:
  // Channel tags for the untyped channels, private so no payload type can collide with them.
  struct NoArgs {};
  struct ObjectArgs {};

  static DisposeContainer AddErased(std::type_index channel, EventKey key, ErasedHandler handler);
  static void RemoveErased(std::type_index channel, EventKey key, const HandlerIdentity& identity);
  static void InvokeErased(std::type_index channel, EventKey key, const void* payload);
};

}  // namespace game
