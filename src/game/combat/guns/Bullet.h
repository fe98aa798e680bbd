#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/physics/ContactReceiver.h"
#include "game/combat/DamageableTeam.h"
#include "game/combat/guns/BulletData.h"
#include "game/combat/pools/PooledBehavior.h"
#include "game/core/events/Notification.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace game {

/// A shot in flight: straight across the ground at constant speed until its range is flown,
/// it hits a Damageable of another side, or a level loads. It passes through its own side,
/// and through anything without a Damageable.
///
/// Hits come from contacts, and from a sweep of each physics step's path before the move, so
/// a fast bullet cannot skip a thin target between two steps. Bullets come from a pool of
/// their template and go back to it when they die; a bullet without a pool is destroyed.
class Bullet : public PooledBehavior, public engine::ContactReceiver {
 public:
  /// Raised by Dead, before the bullet leaves.
  const game::Notification<> Death;
  /// Raised by Init, once the side and the data are set.
  const game::Notification<> Initialized;

  /// Puts the bullet at `position`, unturned, dropping whatever move its body still had
  /// pending from an earlier flight.
  void PlaceAt(glm::vec3 position);
  /// Starts a flight: `data` (with the final damage), the side it fights for, its direction.
  void Init(const BulletData& data, DamageableTeam team, glm::vec3 direction);
  /// Back to the pool (or destroyed without one). Does nothing for a bullet not in flight.
  virtual void Dead();

  const BulletData& Data() const { return _data; }
  DamageableTeam Team() const { return _team; }
  glm::vec3 Direction() const { return _direction; }
  /// Seconds of flight left.
  float LifeTime() const { return _lifeTime; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  /// Deals the hit on `struck`'s Damageable, if any; true when the bullet died of it.
  bool Hit(engine::GameObject& struck);
  /// Hits whatever lies on the way from `from` along `path`; true when the bullet died.
  bool HitAlong(glm::vec3 from, glm::vec3 path);
  /// The sweep's ball: the bullet's own sphere, else a thread-thin one.
  float SweepRadius() const;
  void OnLevelLoaded();

  engine::Handle<engine::Rigidbody> _rb;
  BulletData _data;
  DamageableTeam _team = DamageableTeam::Neitral;
  glm::vec3 _direction{0.0f};
  float _lifeTime = 0;
};

}  // namespace game
