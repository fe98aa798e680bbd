#include "game/cart/Door.h"

#include "engine/content/ClassRegistry.h"
#include "game/combat/Damageable.h"

namespace game {

SE_CLASS(Door, engine::Component);

void Door::DeclareFields(engine::FieldList<Door>& fields) { fields.AddRequired("Damageable", &Door::Damageable); }

void Door::Awake() {
  if (game::Damageable* damageable = Damageable.Get()) damageable->SetImmortal(true);
}

void Door::DealDamage(int value, DamageableTeam team, DamageParameters damageParameters) {
  game::Damageable* damageable = Damageable.Get();
  if (!damageable) return;
  // Mortal for this one hit only, so nothing but a ram ever lands.
  damageable->SetImmortal(false);
  damageable->DealDamage(value, team, damageParameters);
  damageable->SetImmortal(true);
}

}  // namespace game
