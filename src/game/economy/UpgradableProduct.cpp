#include "game/economy/UpgradableProduct.h"

namespace game {

void UpgradableProduct::DeclareFields(engine::FieldList<UpgradableProduct>& fields) {
  // Gameplay reads every rung's value, so none may be missing.
  fields.AddRequired("_reward", &UpgradableProduct::_reward).Add("_price", &UpgradableProduct::_price);
}

}  // namespace game
