/*
 * Registers the weapon asset and names its authored fields, including the nested BulletData list
 * whose order is the firing order of a volley in Gun.
 */
#include "game/combat/guns/WeaponData.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(WeaponData, engine::Asset);

void WeaponData::DeclareFields(engine::FieldList<WeaponData>& fields) {
  fields.Add("IsLimitedShotsCount", &WeaponData::IsLimitedShotsCount)
      .Add("MaxBulletCount", &WeaponData::MaxBulletCount)
      .Add("AttackDistance", &WeaponData::AttackDistance)
      .Add("BulletsPerShot", &WeaponData::BulletsPerShot)
      .Add("DelayBetweenShots", &WeaponData::DelayBetweenShots);
}

}  // namespace game
