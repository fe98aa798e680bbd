#pragma once

#include <cassert>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "game/core/events/HandlerIdentity.h"

namespace game {

/// What a callback list keeps per subscription: the identity it is removed by, the engine
/// Object it calls into when there is one, and a call that takes the payload by address (the
/// no-argument channel passes none).
struct ErasedHandler {
  HandlerIdentity identity;
  /// Empty for handlers that reach no Object (free functions, lambdas without an owner).
  std::optional<engine::Handle<const engine::Object>> receiver;
  std::function<void(const void*)> call;

  /// False once the receiver is destroyed: the handler must never run again.
  bool IsLive() const { return !receiver || receiver->Get() != nullptr; }
};

namespace detail {

// F can be called with the Bound arguments followed by the payload, if there is one.
template <class Payload, class F, class... Bound>
concept HandlerCallable = (std::is_void_v<Payload> && std::invocable<F&, Bound...>) ||
                          std::invocable<F&, Bound..., const Payload&>;

template <class C>
std::optional<engine::Handle<const engine::Object>> ReceiverOf(const C* receiver) {
  if constexpr (std::derived_from<C, engine::Object>) {
    return engine::Handle<const engine::Object>(receiver);
  } else {
    return std::nullopt;
  }
}

}  // namespace detail

/// A callable that handles an event, with the identity the bus compares on removal.
/// Payload is void for the no-argument channel; otherwise the callable takes `const Payload&`.
/// - From a receiver and a member function: equal to every Handler of that pair. When the
///   receiver is an engine Object, the handler is never called once the receiver is destroyed,
///   even if nobody unsubscribed it.
/// - From an owner Object and any callable: called only while the owner lives; equal only to
///   copies of this Handler.
/// - From a free function: equal to every Handler of that function.
/// - From any other callable (a lambda): equal only to copies of this Handler, so remove it
///   with the same Handler or with the DisposeContainer its Add returned.
template <class Payload = void>
class Handler {
  static_assert(!std::is_reference_v<Payload>,
                "payloads are passed as const Payload&; pass an object to change as a pointer");

 public:
  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, Handler> &&
             detail::HandlerCallable<Payload, std::decay_t<F>>)
  Handler(F&& function) : _erased(FromCallable(std::forward<F>(function))) {}

  template <class C, class M>
    requires(std::is_member_function_pointer_v<M> && detail::HandlerCallable<Payload, M, C*>)
  Handler(C* receiver, M method)
      : _erased{HandlerIdentity::Of(receiver, method), detail::ReceiverOf(receiver),
                Erase([receiver, method](const auto&... payload) {
                  std::invoke(method, receiver, payload...);
                })} {}

  template <class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             detail::HandlerCallable<Payload, std::decay_t<F>>)
  Handler(const engine::Object* owner, F&& function)
      : _erased{HandlerIdentity::Unique(), engine::Handle<const engine::Object>(owner),
                Erase(std::forward<F>(function))} {
    assert(owner && "a handler bound to an owner needs the owner");
  }

  const HandlerIdentity& Identity() const { return _erased.identity; }
  ErasedHandler Erased() && { return std::move(_erased); }

 private:
  template <class F>
  static ErasedHandler FromCallable(F&& function) {
    using Callable = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Callable> &&
                  std::is_function_v<std::remove_pointer_t<Callable>>) {
      Callable pointer = function;
      assert(pointer && "an event handler needs a function to call");
      return {HandlerIdentity::Of(pointer), std::nullopt, Erase(pointer)};
    } else {
      return {HandlerIdentity::Unique(), std::nullopt, Erase(std::forward<F>(function))};
    }
  }

  template <class F>
  static std::function<void(const void*)> Erase(F&& function) {
    if constexpr (std::is_void_v<Payload>) {
      return [f = std::forward<F>(function)](const void*) mutable { f(); };
    } else {
      return [f = std::forward<F>(function)](const void* payload) mutable {
        f(*static_cast<const Payload*>(payload));
      };
    }
  }

  ErasedHandler _erased;
};

/// Receiver and operation form the whole subscription, and the receiver's death ends it, so
/// the token the bus returns may be dropped: the owner removes it with a fresh handler, or
/// never.
template <class C, class M>
concept SelfEndingHandler = std::is_member_function_pointer_v<M> && std::derived_from<C, engine::Object>;

}  // namespace game
