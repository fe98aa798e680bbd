#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/combat/pools/PooledBehavior.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/Notification.h"

namespace engine {
class Rigidbody;
}

namespace game {

class AIFollowPlayer;
class Damageable;

/// An enemy of the waves, handed out by a pool. Each time it is taken it comes back to full
/// health (and, with IsAutoMove, starts chasing); a level load sends it back to its pool.
class Enemy final : public PooledBehavior {
 public:
  /// Raised by the attack components when a blow lands.
  const game::Notification<> OnAttack;

  /// Start following the moment it is taken from the pool.
  bool IsAutoMove = false;

  /// Found on creation; null when the object has none.
  Damageable* Damagable() const { return _damagable.Get(); }
  engine::Rigidbody* Rb() const { return _rb.Get(); }
  AIFollowPlayer* Movement() const { return _movement.Get(); }

  /// Back to the owning pool; without one the scene object is destroyed.
  void Destroy();

  static void DeclareFields(engine::FieldList<Enemy>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  void OnOnShowFromPool();
  void LevelManagerOnLevelLoaded();

  engine::Handle<Damageable> _damagable;
  engine::Handle<engine::Rigidbody> _rb;
  engine::Handle<AIFollowPlayer> _movement;
  EventDisposal _dispose;
};

}  // namespace game
