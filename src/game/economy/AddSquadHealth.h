#pragma once

#include "engine/content/Fields.h"
#include "game/economy/Upgrade.h"

namespace game {

/// Health added to each character's authored maximum.
class AddSquadHealth final : public Upgrade {
 public:
  static void DeclareFields(engine::FieldList<AddSquadHealth>& fields);

  int AddedHealth = 0;
};

}  // namespace game
