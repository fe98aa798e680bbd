#pragma once

#include <deque>

#include "game/core/events/Handler.h"
#include "game/core/events/HandlerIdentity.h"

namespace game {

/// The handlers of one event, called in subscription order: one key's list on the bus, or a
/// class's own notification. A raise walks them by position and re-reads the length each step,
/// so handlers appended meanwhile are called too; a handler removed meanwhile, or whose
/// receiver has been destroyed, is not. Main thread only.
class HandlerList {
 public:
  void Append(ErasedHandler handler);
  /// Takes out the first live subscription with this identity; none, nothing happens.
  void Remove(const HandlerIdentity& identity);
  /// A handler's exception ends the walk and reaches the caller.
  void Invoke(const void* payload);

 private:
  struct Subscription {
    ErasedHandler handler;
    bool removed = false;
  };

  void Drop(std::deque<Subscription>::iterator subscription);
  void SweepRemoved();

  // A deque keeps the running entry in place when one is appended.
  std::deque<Subscription> _subscriptions;
  int _raises = 0;
  bool _hasRemoved = false;
};

}  // namespace game
