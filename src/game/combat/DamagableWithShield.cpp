/*
 * Damageable that loses 1 per accepted hit, whatever the hit's size, then ignores hits for a set
 * time while a shield shows. The routine's handle doubles as the flag that the shield is up, so
 * the visual and the handle are cleared together: when time runs out, on a level load and on
 * disabling.
 */
#include "game/combat/DamagableWithShield.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(DamagableWithShield, Damageable);

void DamagableWithShield::DeclareFields(engine::FieldList<DamagableWithShield>& fields) {
  fields.Add("_shieldVisual", &DamagableWithShield::_shieldVisual).Add("_duration", &DamagableWithShield::_duration);
}

void DamagableWithShield::DealDamage(int /*value*/, Team team, DamageParameters damageParameters) {
  // Hits on a raised shield are dropped whole and do not prolong it.
  if (_shieldTimer) return;
  Damageable::DealDamage(1, team, damageParameters);
  // A killing hit raises no shield.
  if (!IsAlive()) return;
  _shieldTimer = StartRoutine(engine::Sequence()
                                  .Then([this] { ShowShield(true); })
                                  .Wait(engine::Wait::Seconds(_duration))
                                  .Then([this] {
                                    ShowShield(false);
                                    _shieldTimer = {};
                                  }));
}

void DamagableWithShield::ResetData() {
  ShowShield(false);
  // A routine left running would cut the next shield short: with a duration of 3, a hit at 0, a
  // reset at 1 and a hit at 2, it would end at 3 instead of 5.
  if (_shieldTimer) StopRoutine(_shieldTimer);
  _shieldTimer = {};
}

void DamagableWithShield::OnAwake() { ShowShield(false); }

void DamagableWithShield::OnEnable() {
  Damageable::OnEnable();
  LevelManager::LevelLoaded.Add(this, &DamagableWithShield::ResetData);
}

void DamagableWithShield::OnDisable() {
  Damageable::OnDisable();
  LevelManager::LevelLoaded.Remove(this, &DamagableWithShield::ResetData);
  // Deactivating the object ends the timer without its last step, which would
  // leave the shield up for good.
  ResetData();
}

void DamagableWithShield::ShowShield(bool shown) {
  if (engine::GameObject* visual = _shieldVisual.Get()) visual->SetActive(shown);
}

}  // namespace game
