/*
 * Names the authored settings of one volley entry; only BulletPrefab is registered as required,
 * since Gun cannot take a bullet without a template.
 */
#include "game/combat/guns/BulletData.h"

#include "engine/content/Template.h"

namespace game {

void BulletData::DeclareFields(engine::FieldList<BulletData>& fields) {
  fields.Add("Damage", &BulletData::Damage)
      .Add("Repulsion", &BulletData::Repulsion)
      .Add("ShotSpeed", &BulletData::ShotSpeed)
      .Add("Distance", &BulletData::Distance)
      .Add("Delay", &BulletData::Delay)
      .Add("Spread", &BulletData::Spread)
      .AddRequired("BulletPrefab", &BulletData::BulletPrefab);
}

}  // namespace game
