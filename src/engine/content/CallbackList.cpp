/*
 * Runs a list's persistent calls and then its code listeners, and adapts listeners without a
 * parameter to the core's signature.
 */
#include "engine/content/CallbackList.h"

#include "engine/scene/GameObject.h"

namespace engine {

CallbackCore::CallbackCore() = default;
CallbackCore::~CallbackCore() = default;
CallbackCore::CallbackCore(CallbackCore&&) noexcept = default;
CallbackCore& CallbackCore::operator=(CallbackCore&&) noexcept = default;

void CallbackCore::Invoke(const CallArgument& argument) {
  for (const PersistentCall& call : _calls) {
    Object* target = call.target.Get();
    if (!target) continue;
    // Set when content gave no argument and the method takes the list's kind of value.
    if (call.passesListArgument) {
      call.method->Call(*target, argument);
    } else if (call.method->Parameter() == ParameterKind::Object) {
      // Resolved at each call, so the method gets null once the object is destroyed.
      call.method->Call(*target, call.objectArgument.Get());
    } else {
      call.method->Call(*target, call.argument);
    }
  }
  _listeners.Invoke(argument);
}

const ValueType& CallbackList::ContentKind() {
  // The lambda captures nothing and so converts to the plain function pointer that the untyped
  // kind stores.
  static const ValueType& kind = content_kinds::MakeCallbackList(
      ParameterKind::None, [](void* list) -> CallbackCore& { return static_cast<CallbackList*>(list)->_core; });
  return kind;
}

ListenerToken CallbackList::AddListener(std::function<void()> listener) {
  // The core passes an argument to each listener; the wrapper drops it, since this list carries
  // none.
  return _core.CodeListeners().Add([listener = std::move(listener)](const CallArgument&) { listener(); });
}

ListenerToken CallbackList::AddListener(const Object& owner, std::function<void()> listener) {
  return _core.CodeListeners().Add(owner, [listener = std::move(listener)](const CallArgument&) { listener(); });
}

}  // namespace engine
