#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/combat/Damageable.h"

namespace engine {
class GameObject;
}

namespace game {

/// A Damageable whose maximum counts hits: each hit takes one point whatever
/// its amount, and raises a shield that ignores every hit for `_duration`
/// seconds. A new level takes the shield down.
class DamagableWithShield : public Damageable {
 public:
  static void DeclareFields(engine::FieldList<DamagableWithShield>& fields);

  /// Also a hit its side or immortality stops raises the shield.
  void DealDamage(int value, Team team, DamageParameters damageParameters) override;
  /// Hides the shield and stops its timer.
  void ResetData();

  bool IsShielded() const { return static_cast<bool>(_shieldTimer); }

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowShield(bool shown);

  engine::Handle<engine::GameObject> _shieldVisual;
  float _duration = 1.0f;
  engine::RoutineHandle _shieldTimer;
};

}  // namespace game
