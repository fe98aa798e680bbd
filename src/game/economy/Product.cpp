/*
 * Names the authored fields that fill the reward and price held by ProductBase.
 */
#include "game/economy/Product.h"

namespace game {

void Product::DeclareFields(engine::FieldList<Product>& fields) {
  fields.Add("_reward", &Product::_reward).Add("_price", &Product::_price);
}

}  // namespace game
