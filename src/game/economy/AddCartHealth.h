#pragma once

#include "engine/content/Fields.h"
#include "game/economy/Upgrade.h"

namespace game {

/// Health added to the cart's authored maximum.
class AddCartHealth final : public Upgrade {
 public:
  static void DeclareFields(engine::FieldList<AddCartHealth>& fields);

  int AddedHealth = 0;
};

}  // namespace game
