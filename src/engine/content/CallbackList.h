#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/content/Methods.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"

// Callback lists: calls authored in content, fired in order, plus listeners
// added from code. In content a list is an array of persistent calls:
//
//   "_onOpen": [{"target": "lamp", "method": "SetActive", "argument": true},
//               {"target": "doorSound", "method": "Play"}]
//
// "target" is the id of an object or component in the same file (an object
// offers GameObject's SetActive, then the methods of its components in
// order), "method" one of the target's invokable methods (Methods.h). A call
// with an "argument" goes to the method of that name taking a value, which
// the argument must fit. A call without one, on a list that passes a value,
// hands that value to the method of its kind; else it goes to the method
// taking nothing. Reading the file checks all of this.

namespace engine {

namespace content_kinds {
class CallbackListType;
}

/// The untyped core of the callback lists.
class CallbackCore {
 public:
  using Listener = std::function<void(const CallArgument&)>;

  CallbackCore();
  ~CallbackCore();
  CallbackCore(CallbackCore&&) noexcept;
  CallbackCore& operator=(CallbackCore&&) noexcept;

  /// Runs the persistent calls in order, skipping those whose target was
  /// destroyed, then the listeners as Listeners calls them. A call's
  /// exception ends the run and reaches the caller.
  void Invoke(const CallArgument& argument);
  Listeners<const CallArgument&>& CodeListeners() { return _listeners; }
  std::size_t PersistentCallCount() const { return _calls.size(); }

 private:
  friend class content_kinds::CallbackListType;

  struct PersistentCall {
    Handle<Object> target;
    const InvokableMethod* method = nullptr;
    /// Hands over the list's argument instead of `argument`.
    bool passesListArgument = false;
    CallArgument argument;
    /// An object argument by handle, so a destroyed one arrives as null.
    Handle<GameObject> objectArgument;
  };
  std::vector<PersistentCall> _calls;
  Listeners<const CallArgument&> _listeners;
};

/// A callback list without argument, for authored fields.
class CallbackList {
 public:
  static const ValueType& ContentKind();

  void Invoke() { _core.Invoke({}); }
  /// For a listener that reaches nothing that can be destroyed before the list.
  ListenerToken AddListener(std::function<void()> listener);
  /// Called only while `owner` lives.
  ListenerToken AddListener(const Object& owner, std::function<void()> listener);
  void RemoveListener(ListenerToken token) { _core.CodeListeners().Remove(token); }
  std::size_t PersistentCallCount() const { return _core.PersistentCallCount(); }

 private:
  CallbackCore _core;
};

namespace content_kinds {

template <class T>
constexpr ParameterKind ListArgumentKind() {
  if constexpr (std::is_empty_v<T>) {
    return ParameterKind::None;
  } else {
    static_assert(!std::is_same_v<T, GameObject*>,
                  "a callback list passes a bool, an int, a float, a string or nothing");
    return content_methods::KindOf<T>();
  }
}

/// The kind of a callback list whose core `core` finds in a field.
const ValueType& MakeCallbackList(ParameterKind argument, CallbackCore& (*core)(void* list));

}  // namespace content_kinds

/// A callback list passing one T: bool, int, float, std::string, or an
/// empty struct (an event payload that carries nothing, passed as no argument).
template <class T>
class CallbackListOf {
  static constexpr ParameterKind kArgument = content_kinds::ListArgumentKind<T>();

 public:
  static const ValueType& ContentKind() {
    static const ValueType& kind = content_kinds::MakeCallbackList(
        kArgument, [](void* list) -> CallbackCore& { return static_cast<CallbackListOf*>(list)->_core; });
    return kind;
  }

  void Invoke(const T& value) {
    if constexpr (kArgument == ParameterKind::None) {
      _core.Invoke({});
    } else {
      _core.Invoke(CallArgument(value));
    }
  }
  /// For a listener that reaches nothing that can be destroyed before the list.
  ListenerToken AddListener(std::function<void(const T&)> listener) {
    return _core.CodeListeners().Add(FromArgument(std::move(listener)));
  }
  /// Called only while `owner` lives.
  ListenerToken AddListener(const Object& owner, std::function<void(const T&)> listener) {
    return _core.CodeListeners().Add(owner, FromArgument(std::move(listener)));
  }
  void RemoveListener(ListenerToken token) { _core.CodeListeners().Remove(token); }
  std::size_t PersistentCallCount() const { return _core.PersistentCallCount(); }

 private:
  static CallbackCore::Listener FromArgument(std::function<void(const T&)> listener) {
    return [listener = std::move(listener)](const CallArgument& argument) {
      if constexpr (kArgument == ParameterKind::None) {
        listener(T{});
      } else {
        listener(std::get<T>(argument));
      }
    };
  }

  CallbackCore _core;
};

}  // namespace engine
