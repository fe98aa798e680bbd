#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Object.h"

namespace game {

/// What makes two event handlers the same subscription: a receiver and an operation. Removing
/// a handler removes a subscription with an equal identity, so a component can unsubscribe
/// with a freshly built handler for the same object and member function. An engine Object
/// receiver is told apart by its instance id too, so a new object that takes a destroyed one's
/// address never matches the old one's subscriptions.
class HandlerIdentity {
 public:
  /// `method` called on `receiver`.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  static HandlerIdentity Of(const C* receiver, M method) {
    static_assert(sizeof(method) <= kOperationSize, "member function pointer wider than 2 words");
    HandlerIdentity identity(receiver, typeid(M), &method, sizeof(method));
    if constexpr (std::derived_from<C, engine::Object>) {
      if (receiver) identity._receiverId = static_cast<const engine::Object*>(receiver)->InstanceId();
    }
    return identity;
  }

  /// A free function.
  template <class F>
    requires std::is_function_v<F>
  static HandlerIdentity Of(F* function) {
    return HandlerIdentity(nullptr, typeid(F*), &function, sizeof(function));
  }

  /// An identity equal to no other one made so far, for callables that have no receiver and
  /// operation to compare (lambdas): only copies of it compare equal.
  static HandlerIdentity Unique();

  friend bool operator==(const HandlerIdentity&, const HandlerIdentity&) = default;

 private:
  // Member function pointers are two words in the Itanium and WebAssembly ABIs.
  static constexpr std::size_t kOperationSize = 2 * sizeof(void*);

  HandlerIdentity(const void* receiver, std::type_index operationType, const void* operation,
                  std::size_t size);

  const void* _receiver;
  int _receiverId = 0;
  std::type_index _operationType;
  std::array<unsigned char, kOperationSize> _operation{};
};

}  // namespace game
