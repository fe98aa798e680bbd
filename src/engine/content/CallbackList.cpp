#include "engine/content/CallbackList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

struct CallbackCore::Entry {
  ListenerToken token;
  Listener listener;
  bool removed = false;
};

CallbackCore::CallbackCore() = default;
CallbackCore::~CallbackCore() = default;
CallbackCore::CallbackCore(CallbackCore&&) noexcept = default;
CallbackCore& CallbackCore::operator=(CallbackCore&&) noexcept = default;

void CallbackCore::Invoke(const CallArgument& argument) {
  for (const PersistentCall& call : _calls) {
    Object* target = call.target.Get();
    if (!target) continue;
    if (call.passesListArgument) {
      call.method->Call(*target, argument);
    } else if (call.method->Parameter() == ParameterKind::Object) {
      call.method->Call(*target, call.objectArgument.Get());
    } else {
      call.method->Call(*target, call.argument);
    }
  }
  if (_listeners.empty()) return;
  // The entries are shared, so a removal during the run reaches this copy too.
  auto listeners = _listeners;
  for (const auto& entry : listeners) {
    if (!entry->removed) entry->listener(argument);
  }
}

ListenerToken CallbackCore::AddListener(Listener listener) {
  ListenerToken token{++_lastToken};
  _listeners.push_back(std::make_shared<Entry>(Entry{token, std::move(listener)}));
  return token;
}

void CallbackCore::RemoveListener(ListenerToken token) {
  auto it =
      std::find_if(_listeners.begin(), _listeners.end(), [&](const auto& entry) { return entry->token == token; });
  if (it == _listeners.end()) return;
  (*it)->removed = true;
  _listeners.erase(it);
}

const ValueType& CallbackList::ContentKind() {
  static const ValueType& kind = content_kinds::MakeCallbackList(
      ParameterKind::None, [](void* list) -> CallbackCore& { return static_cast<CallbackList*>(list)->_core; });
  return kind;
}

ListenerToken CallbackList::AddListener(std::function<void()> listener) {
  return _core.AddListener([listener = std::move(listener)](const CallArgument&) { listener(); });
}

}  // namespace engine
