#include "game/core/events/EventManager.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace game {
namespace {

struct Subscription {
  ErasedHandler handler;
  bool removed = false;
};

// One key's handlers on one channel. A raise walks them by position and re-reads the length
// each step, so handlers appended meanwhile are called too; a deque keeps the running entry
// in place when one is appended. Removal during a raise only marks the entry: erasing it
// would shift the rest under the walk and skip a handler, and would destroy the callable that
// may be running. Marked entries go when the outermost raise of the list ends.
class HandlerList {
 public:
  void Append(ErasedHandler handler) { _subscriptions.push_back({std::move(handler)}); }

  void Remove(const HandlerIdentity& identity) {
    auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                              [&](const Subscription& subscription) {
                                return !subscription.removed &&
                                       subscription.handler.identity == identity;
                              });
    if (found == _subscriptions.end()) return;
    if (_raises > 0) {
      found->removed = true;
      _hasRemoved = true;
    } else {
      _subscriptions.erase(found);
    }
  }

  void Invoke(const void* payload) {
    struct RaiseScope {
      HandlerList& list;
      explicit RaiseScope(HandlerList& raised) : list(raised) { ++list._raises; }
      ~RaiseScope() {
        if (--list._raises == 0) list.SweepRemoved();
      }
      RaiseScope(const RaiseScope&) = delete;
      RaiseScope& operator=(const RaiseScope&) = delete;
    };
    RaiseScope scope(*this);
    for (std::size_t i = 0; i < _subscriptions.size(); ++i) {
      Subscription& subscription = _subscriptions[i];
      if (!subscription.removed) subscription.handler.call(payload);
    }
  }

 private:
  void SweepRemoved() {
    if (!_hasRemoved) return;
    std::erase_if(_subscriptions,
                  [](const Subscription& subscription) { return subscription.removed; });
    _hasRemoved = false;
  }

  std::deque<Subscription> _subscriptions;
  int _raises = 0;
  bool _hasRemoved = false;
};

// A key's list is made by its first Add and kept for the run, even when empty.
using ChannelTable = std::map<std::string, HandlerList, std::less<>>;

std::unordered_map<std::type_index, ChannelTable>& Channels() {
  // Never destroyed: static owners may still dispose subscriptions while the process exits.
  static auto* channels = new std::unordered_map<std::type_index, ChannelTable>();
  return *channels;
}

HandlerList* FindList(std::type_index channel, std::string_view key) {
  auto& channels = Channels();
  auto table = channels.find(channel);
  if (table == channels.end()) return nullptr;
  auto list = table->second.find(key);
  return list == table->second.end() ? nullptr : &list->second;
}

}  // namespace

DisposeContainer EventManager::Add(EventKey key, Handler<> handler) {
  return AddErased(typeid(NoArgs), key, std::move(handler).Erased());
}

void EventManager::Remove(EventKey key, const Handler<>& handler) {
  RemoveErased(typeid(NoArgs), key, handler.Identity());
}

void EventManager::Invoke(EventKey key) { InvokeErased(typeid(NoArgs), key, nullptr); }

DisposeContainer EventManager::Add(EventKey key, Handler<ObjectArray> handler) {
  return AddErased(typeid(ObjectArgs), key, std::move(handler).Erased());
}

void EventManager::Remove(EventKey key, const Handler<ObjectArray>& handler) {
  RemoveErased(typeid(ObjectArgs), key, handler.Identity());
}

void EventManager::Invoke(EventKey key, ObjectArray args) {
  InvokeErased(typeid(ObjectArgs), key, &args);
}

DisposeContainer EventManager::AddErased(std::type_index channel, EventKey key,
                                         ErasedHandler handler) {
  HandlerIdentity identity = handler.identity;
  std::string text(key.Text());
  Channels()[channel][text].Append(std::move(handler));
  return DisposeContainer([channel, text = std::move(text), identity] {
    RemoveErased(channel, text, identity);
  });
}

void EventManager::RemoveErased(std::type_index channel, EventKey key,
                                const HandlerIdentity& identity) {
  if (HandlerList* list = FindList(channel, key.Text())) list->Remove(identity);
}

void EventManager::InvokeErased(std::type_index channel, EventKey key, const void* payload) {
  if (HandlerList* list = FindList(channel, key.Text())) list->Invoke(payload);
}

}  // namespace game
