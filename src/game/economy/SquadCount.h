#pragma once

#include "engine/content/Fields.h"
#include "game/economy/Upgrade.h"

namespace game {

/// How many characters the squad starts a level with.
class SquadCount final : public Upgrade {
 public:
  static void DeclareFields(engine::FieldList<SquadCount>& fields);

  int Count = 0;
};

}  // namespace game
