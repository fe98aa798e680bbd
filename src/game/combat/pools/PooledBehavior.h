#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Component.h"

namespace game {

class ObjectPool;

/// Base of objects handed out by an ObjectPool. While idle its scene object is
/// inactive; showing activates it before the notifications run, so its own
/// OnEnable hooks have run when OnShowFromPool handlers see it.
///
/// Notifications are plain callback lists, called in subscription order; a
/// handler's exception ends the notification and reaches whoever showed or
/// hid the instance (TakeItem's caller, say), leaving the instance switched
/// as it was. Handlers added during a notification run from the next one.
class PooledBehavior : public engine::Component {
 public:
  // A deque keeps the running handler in place when a handler subscribes another.
  using Notification = std::deque<std::function<void()>>;
  using TargetNotification = std::deque<std::function<void(PooledBehavior&)>>;

  ~PooledBehavior() override = 0;

  /// The pool that created or adopted this instance; null when there is none
  /// or that pool is gone.
  ObjectPool* OwnedPool() const { return _ownedPool; }

  Notification& OnShowFromPool() { return _onShowFromPool; }
  Notification& OnHideInPool() { return _onHideInPool; }
  /// Raised after OnHideInPool, with this instance.
  TargetNotification& OnHideInPoolTarget() { return _onHideInPoolTarget; }

  /// Activates the scene object, then raises OnShowFromPool.
  void ShowFromPool();
  /// Deactivates the scene object, then raises OnHideInPool and OnHideInPoolTarget.
  void HideFromPool();
  /// Gives this instance back to its pool; throws std::logic_error when it has none.
  void Hide();

 private:
  friend class ObjectPool;

  ObjectPool* _ownedPool = nullptr;
  Notification _onShowFromPool;
  Notification _onHideInPool;
  TargetNotification _onHideInPoolTarget;
};

}  // namespace game
