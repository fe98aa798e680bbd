#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/cart/IDamageableOnlyByCart.h"

namespace game {

class Damageable;

/// A door on the cart's route: its Damageable stays immortal to bullets and blows, and only
/// the cart's rams reach it. What a broken door does is wired to its Damageable's death.
class Door final : public engine::Component, public IDamageableOnlyByCart {
 public:
  engine::Handle<game::Damageable> Damageable;

  void DealDamage(int value, DamageableTeam team, DamageParameters damageParameters) override;

  static void DeclareFields(engine::FieldList<Door>& fields);

 protected:
  void Awake() override;
};

}  // namespace game
