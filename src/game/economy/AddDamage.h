#pragma once

#include "engine/content/Fields.h"
#include "game/economy/Upgrade.h"

namespace game {

/// Damage added to every shot of each character's gun.
class AddDamage final : public Upgrade {
 public:
  static void DeclareFields(engine::FieldList<AddDamage>& fields);

  int AddedDamage = 0;
};

}  // namespace game
