#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Names one listener added from code, for Remove.
struct ListenerToken {
  std::uint64_t value = 0;
  bool operator==(const ListenerToken&) const = default;
};

/// The listeners that code adds to one event of an object (a button's clicks), called in the
/// order added. A listener that reaches into an Object names it as its owner, or is that
/// Object's member function: once the owner is destroyed it is never called again, so a
/// listener nobody removed costs memory until the next call finds its owner gone, never a
/// call into freed memory. A listener removed during a call is not called any more; one added
/// waits for the next call. Main thread only.
template <class... Args>
class Listeners {
 public:
  using Function = std::function<void(Args...)>;

  /// For a listener that reaches nothing that can be destroyed before this list.
  ListenerToken Add(Function listener) { return Append(std::nullopt, std::move(listener)); }
  /// Called only while `owner` lives.
  ListenerToken Add(const Object& owner, Function listener) {
    return Append(Handle<const Object>(&owner), std::move(listener));
  }
  /// `method` on `receiver`, while the receiver lives.
  template <std::derived_from<Object> C, class M>
    requires std::invocable<M, C*, Args...>
  ListenerToken Add(C* receiver, M method) {
    return Add(*receiver, [receiver, method](Args... args) { std::invoke(method, receiver, args...); });
  }

  /// Removing a token that is not listening does nothing.
  void Remove(ListenerToken token) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      if ((*it)->token != token || (*it)->removed) continue;
      (*it)->removed = true;
      // A walk still reads the entry (it may be the listener running now): it goes when the
      // outermost walk ends.
      if (_walking == 0) _entries.erase(it);
      return;
    }
  }

  bool Empty() const {
    return std::all_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->removed; });
  }

  /// Calls `run` (taking the listener's Function) for each listener there when the walk
  /// began, still there, and whose owner lives; `run` chooses how failures are handled.
  template <class Run>
  void ForEach(Run&& run) {
    if (_entries.empty()) return;
    // Walks in place, so that a call allocates nothing: entries added meanwhile lie past
    // `count`, and removed ones stay (marked) until the outermost walk ends.
    const std::size_t count = _entries.size();
    ++_walking;
    struct EndOfWalk {
      Listeners& list;
      ~EndOfWalk() {
        if (--list._walking == 0) std::erase_if(list._entries, [](const auto& entry) { return entry->removed; });
      }
    } endOfWalk{*this};
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *_entries[i];
      if (entry.removed) continue;
      if (entry.owner && !entry.owner->Get()) {
        Remove(entry.token);
        continue;
      }
      run(entry.function);
    }
  }

  /// Calls every listener; an exception ends the call and reaches the caller.
  void Invoke(Args... args) {
    ForEach([&](const Function& listener) { listener(args...); });
  }

 private:
  struct Entry {
    ListenerToken token;
    std::optional<Handle<const Object>> owner;
    Function function;
    bool removed = false;
  };

  ListenerToken Append(std::optional<Handle<const Object>> owner, Function listener) {
    ListenerToken token{++_lastToken};
    _entries.push_back(std::make_unique<Entry>(Entry{token, std::move(owner), std::move(listener)}));
    return token;
  }

  // Behind pointers, so that an entry stays put while the list grows during a walk.
  std::vector<std::unique_ptr<Entry>> _entries;
  std::uint64_t _lastToken = 0;
  int _walking = 0;
};

}  // namespace engine
