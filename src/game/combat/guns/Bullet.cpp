#include "game/combat/guns/Bullet.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/cart/Steering.h"
#include "game/combat/Damageable.h"
#include "game/combat/RepulsionParameter.h"
#include "game/levels/LevelManager.h"

namespace game {
namespace {

// Thin enough to act as the bullet's centre line when it has no sphere of its own.
constexpr float kThinSweepRadius = 0.01f;

// One buffer for every bullet's sweep: main thread only, and no hit outlives the sweep that
// found it, so its room is grown once and reused.
std::vector<engine::RaycastHit>& SweepHits() {
  static std::vector<engine::RaycastHit> hits;
  return hits;
}

}  // namespace

SE_CLASS(Bullet, PooledBehavior);

void Bullet::Awake() {
  _rb = gameObject().GetComponent<engine::Rigidbody>();
  // Once for the bullet's life rather than on every enable: a pooled bullet is enabled for
  // each shot, and a subscription would allocate each time.
  LevelManager::LevelLoaded.Add(this, &Bullet::OnLevelLoaded);
}

void Bullet::PlaceAt(glm::vec3 position) {
  const glm::quat unturned(1.0f, 0.0f, 0.0f, 0.0f);
  if (engine::Rigidbody* body = _rb.Get()) {
    body->SetPosition(position);
    body->SetRotation(unturned);
  } else {
    transform().SetPositionAndRotation(position, unturned);
  }
}

void Bullet::Init(const BulletData& data, DamageableTeam team, glm::vec3 direction) {
  _data = data;
  _team = team;
  _direction = direction;
  // Without a speed the bullet would hang in the air for ever, out of its pool: it dies at
  // its first step instead.
  _lifeTime = data.ShotSpeed > 0 ? data.Distance / data.ShotSpeed : 0.0f;
  Initialized.Invoke();
}

void Bullet::Dead() {
  // A sweep hit and a contact in one step, or a level load after a hit, must not return it twice.
  if (!gameObject().ActiveInHierarchy() || gameObject().IsDestroyQueued()) return;
  Death.Invoke();
  if (OwnedPool()) {
    Hide();
  } else {
    engine::Destroy(gameObject());
  }
}

void Bullet::OnTriggerEnter(engine::Collider& other) { Hit(other.gameObject()); }

void Bullet::OnCollisionEnter(const engine::Collision& collision) { Hit(collision.gameObject()); }

void Bullet::FixedUpdate() {
  engine::Rigidbody* body = _rb.Get();
  const float step = static_cast<float>(world()->time().FixedDeltaTime());
  const glm::vec3 from = body ? body->Position() : transform().Position();
  const glm::vec3 path = _direction * _data.ShotSpeed * step;
  if (HitAlong(from, path)) return;
  _lifeTime -= step;
  if (_lifeTime < 0 || _direction == glm::vec3(0.0f)) {
    Dead();
    return;
  }
  const glm::vec3 to = from + path;
  const glm::vec3 facing = NormalizedOrZero(_direction);
  const glm::quat look = glm::quatLookAtLH(facing, glm::vec3(0, 1, 0));
  if (body) {
    body->MovePosition(to);
    body->MoveRotation(look);
  } else {
    transform().SetPositionAndRotation(to, look);
  }
}

bool Bullet::HitAlong(glm::vec3 from, glm::vec3 path) {
  const float length = glm::length(path);
  if (!(length > 0.0f)) return false;
  std::vector<engine::RaycastHit>& hits = SweepHits();
  world()->Service<engine::PhysicsWorld>().SphereCastAll(from, SweepRadius(), path, length, hits, engine::kAllLayers,
                                                        engine::QueryTriggers::Collide);
  engine::Rigidbody* own = _rb.Get();
  for (const engine::RaycastHit& hit : hits) {
    engine::GameObject& struck = hit.collider->gameObject();
    if (&struck == &gameObject() || (own && hit.collider->AttachedRigidbody() == own)) continue;
    if (Hit(struck)) return true;
  }
  return false;
}

float Bullet::SweepRadius() const {
  const auto* sphere = gameObject().GetComponent<engine::SphereCollider>();
  if (!sphere) return kThinSweepRadius;
  const glm::vec3 scale = glm::abs(transform().LossyScale());
  return std::max(sphere->Radius() * std::max({scale.x, scale.y, scale.z}), kThinSweepRadius);
}

bool Bullet::Hit(engine::GameObject& struck) {
  // A bullet already back in its pool (or one never fired) hits nothing.
  if (!IsActiveAndEnabled()) return false;
  Damageable* victim = struck.GetComponent<Damageable>();
  if (!victim) return false;
  const DamageableTeam victimTeam = victim->CurrentTeam();
  if (_data.Repulsion != 0) {
    const glm::vec3 direction = NormalizedOrZero(struck.transform().Position() - transform().Position());
    const RepulsionParameter push(direction, static_cast<float>(_data.Repulsion));
    const IDamageParameter* parameters[] = {&push};
    victim->DealDamage(_data.Damage, _team, parameters);
  } else {
    victim->DealDamage(_data.Damage, _team, {});
  }
  if (_team == victimTeam && _team != DamageableTeam::Neitral) return false;
  Dead();
  return true;
}

void Bullet::OnLevelLoaded() {
  if (IsActiveAndEnabled()) Dead();
}

}  // namespace game
