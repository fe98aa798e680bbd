#pragma once

#include "engine/content/Fields.h"
#include "game/economy/ProductBase.h"

namespace game {

/// Any reward for any price.
class Product final : public ProductBase<IReward, IPrice> {
 public:
  using ProductBase::ProductBase;
  static void DeclareFields(engine::FieldList<Product>& fields);
};

}  // namespace game
