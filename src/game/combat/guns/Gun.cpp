/*
 * Turns weapon data into timed shots. StartAutoShot runs FireNext as a routine, which walks the
 * volley's entries and calls TryShot for each; TryShot takes a pooled bullet, places it, aims it
 * and spends a round. The _autoShot handle doubles as the firing flag, so every way the routine
 * ends has to clear it.
 */
#include "game/combat/guns/Gun.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/Steering.h"
#include "game/combat/Damageable.h"
#include "game/combat/guns/Bullet.h"
#include "game/combat/guns/WeaponData.h"
#include "game/combat/pools/GlobalPool.h"
#include "game/combat/pools/ObjectPool.h"
#include "game/core/flow/LevelPlay.h"

namespace game {

SE_CLASS(Gun, engine::Component);

void Gun::DeclareFields(engine::FieldList<Gun>& fields) {
  fields.AddRequired("Data", &Gun::_data)
      .AddRequired("AttachedDamagable", &Gun::_attachedDamagable)
      .AddRequired("ShotPoint", &Gun::_shotPoint);
}

int Gun::BulletCount() const {
  const WeaponData* data = Data();
  if (!data) return 0;
  return data->IsLimitedShotsCount ? _bulletCount : data->MaxBulletCount;
}

void Gun::SetBulletCount(int value) {
  if (value <= 0) {
    EmptyBullets.Invoke();
    value = 0;
  }
  const WeaponData* data = Data();
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // Without data the count becomes 0.
  _bulletCount = std::clamp(value, 0, std::max(data ? data->MaxBulletCount : 0, 0));
  BulletCountChange.Invoke();
}

void Gun::RefillBullets() {
  if (const WeaponData* data = Data()) SetBulletCount(data->MaxBulletCount);
}

void Gun::StartAutoShot() {
  if (_autoShot) return;
  _volleyEntry = 0;
  _autoShot = StartRoutine([this] { return FireNext(); });
}

void Gun::StopAutoShot() {
  if (_autoShot) StopRoutine(_autoShot);
  _autoShot = {};
}

void Gun::OnDisable() {
  // Deactivating the object ends the routine without a word; the handle must not outlive it,
  // or a gun shown again could never start firing.
  StopAutoShot();
}

engine::Wait Gun::FireNext() {
  const WeaponData* data = Data();
  // The volley is read afresh at every step, so an edited asset takes effect at once.
  if (data && _volleyEntry >= data->BulletsPerShot.size()) {
    _volleyEntry = 0;
    return engine::Wait::Seconds(data->DelayBetweenShots);
  }
  if (!data || !TryShot(data->BulletsPerShot[_volleyEntry])) {
    // A refused shot ends automatic fire; clearing the handle lets StartAutoShot begin again.
    _autoShot = {};
    return engine::Wait::Stop();
  }
  return engine::Wait::Seconds(data->BulletsPerShot[_volleyEntry++].Delay);
}

bool Gun::TryShot(const BulletData& data) {
  if (BulletCount() <= 0 || !IsLevelPlayed() || !IsActiveAndEnabled()) return false;
  Damageable* owner = _attachedDamagable.Get();
  engine::GameObject* muzzle = _shotPoint.Get();
  const engine::Template* prefab = data.BulletPrefab.Get();
  if (!owner || !muzzle || !prefab) return false;
  ObjectPool* pool = GlobalPool::FindPool<Bullet>(*prefab);
  if (!pool) {
    // The routine may be restarted many times, so each gun logs a missing pool only once.
    if (!std::exchange(_missingPoolReported, true)) {
      spdlog::error("{} cannot fire: no pool of bullet template '{}' in the scene", Describe(), prefab->Path());
    }
    return false;
  }
  PooledBehavior* taken = nullptr;
  if (!pool->TryTakeItem(taken)) return false;
  auto& bullet = static_cast<Bullet&>(*taken);  // the pool was found by its template's Bullet

  const engine::Transform& point = muzzle->transform();
  bullet.PlaceAt(point.Position());
  // The muzzle's own direction is flattened to the ground, so a tilted muzzle still fires level.
  glm::vec3 direction = _shotDirection ? *_shotDirection : NormalizedOrZero({point.Forward().x, 0.0f, point.Forward().z});
  // A Spread of 5 turns the shot by up to 5 degrees either way.
  const float turn = engine::GameRandom().Range(-data.Spread, data.Spread);
  if (turn != 0.0f) direction = glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)) * direction;

  // The bonus goes into a copy, because `data` may belong to the shared weapon asset: 10 damage
  // plus 3 flies as 13, and the asset keeps 10.
  BulletData fired = data;
  fired.Damage = data.Damage + _additionDamage;
  bullet.Init(fired, owner->CurrentTeam(), direction);
  // Listeners run before the round is spent, so they still read the count from before this shot.
  DoShot.Invoke(&bullet);
  SetBulletCount(BulletCount() - 1);
  return true;
}

}  // namespace game
