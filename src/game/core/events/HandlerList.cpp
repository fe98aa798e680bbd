#include "game/core/events/HandlerList.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace game {

void HandlerList::Append(ErasedHandler handler) { _subscriptions.push_back({std::move(handler)}); }

void HandlerList::Remove(const HandlerIdentity& identity) {
  auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(), [&](const Subscription& subscription) {
    return !subscription.removed && subscription.handler.identity == identity;
  });
  if (found != _subscriptions.end()) Drop(found);
}

void HandlerList::Invoke(const void* payload) {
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
    if (subscription.removed) continue;
    // A subscription its owner forgot ends here, the first time it would reach a dead receiver.
    if (!subscription.handler.IsLive()) {
      Drop(_subscriptions.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    subscription.handler.call(payload);
  }
}

// During a raise an entry is only marked: erasing it would shift the rest under the walk and
// skip a handler, and would destroy the callable that may be running. Marked entries go when
// the outermost raise of the list ends.
void HandlerList::Drop(std::deque<Subscription>::iterator subscription) {
  if (_raises > 0) {
    subscription->removed = true;
    _hasRemoved = true;
  } else {
    _subscriptions.erase(subscription);
  }
}

void HandlerList::SweepRemoved() {
  if (!_hasRemoved) return;
  std::erase_if(_subscriptions, [](const Subscription& subscription) { return subscription.removed; });
  _hasRemoved = false;
}

}  // namespace game
