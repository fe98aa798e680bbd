#pragma once

#include "engine/content/Fields.h"
#include "game/economy/ProductBase.h"
#include "game/economy/Upgrade.h"

namespace game {

/// One rung of an upgrade ladder: the level's value and the price of reaching it.
class UpgradableProduct final : public ProductBase<Upgrade, IPrice> {
 public:
  using ProductBase::ProductBase;
  static void DeclareFields(engine::FieldList<UpgradableProduct>& fields);
};

}  // namespace game
