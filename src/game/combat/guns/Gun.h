#pragma once

#include <cstddef>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/combat/guns/Bullet.h"
#include "game/core/events/Notification.h"

namespace engine {
class GameObject;
}

namespace game {

class Damageable;
struct BulletData;
class WeaponData;

/// Fires the volleys its WeaponData describes while automatic fire is on. It does not aim:
/// the gunner AI hands it a direction each physics step. Each shot takes a bullet from the
/// pool of the entry's template; the owner's side at that moment becomes the bullet's.
class Gun final : public engine::Component {
 public:
  /// Raised when the count is set to 0 or less.
  const Notification<> EmptyBullets;
  /// Raised after every count change.
  const Notification<> BulletCountChange;
  /// Raised with each bullet once it is placed and initialised.
  const Notification<Bullet*> DoShot;

  static void DeclareFields(engine::FieldList<Gun>& fields);

  /// Null once the asset is gone.
  const WeaponData* Data() const { return _data.Get(); }
  /// Added to every bullet's damage (the damage upgrade).
  int AdditionDamage() const { return _additionDamage; }
  void SetAdditionDamage(int value) { _additionDamage = value; }
  /// Not normalised again: the gunner hands a unit vector. Absent fires along the muzzle.
  std::optional<glm::vec3> ShotDirection() const { return _shotDirection; }
  void SetShotDirection(std::optional<glm::vec3> direction) { _shotDirection = direction; }

  /// Rounds in the magazine; an unlimited gun always reads full.
  int BulletCount() const;
  /// Clamped to 0..MaxBulletCount; 0 or less raises EmptyBullets first.
  void SetBulletCount(int value);
  void RefillBullets();

  /// True while the fire routine runs (the character's shooting pose).
  bool IsAutoShot() const { return static_cast<bool>(_autoShot); }
  /// Starts a volley at once unless one is under way.
  void StartAutoShot();
  void StopAutoShot();
  /// Fires one bullet of `data`; false (and nothing else) when the magazine is empty, no
  /// level is played, the gun is off, or a reference or the bullet pool is missing.
  bool TryShot(const BulletData& data);

 protected:
  void Start() override { RefillBullets(); }
  void OnDisable() override;

 private:
  /// One step of the fire routine: the next entry of the volley, or the volley pause.
  engine::Wait FireNext();

  // Authored.
  engine::Handle<const WeaponData> _data;
  engine::Handle<Damageable> _attachedDamagable;
  engine::Handle<engine::GameObject> _shotPoint;

  int _additionDamage = 0;
  std::optional<glm::vec3> _shotDirection;
  engine::RoutineHandle _autoShot;
  std::size_t _volleyEntry = 0;  // of the running routine
  int _bulletCount = 0;
  bool _missingPoolReported = false;
};

}  // namespace game
