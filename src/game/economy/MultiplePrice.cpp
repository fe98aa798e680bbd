/*
 * Treats a list of prices as one, asking each in turn and then charging each in turn.
 */
#include "game/economy/MultiplePrice.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(MultiplePrice, IPrice);

void MultiplePrice::DeclareFields(engine::FieldList<MultiplePrice>& fields) {
  fields.Add("_prices", &MultiplePrice::_prices);
}

// An empty slot in the list costs nothing.
bool MultiplePrice::IsCanBuy() const {
  return std::all_of(_prices.begin(), _prices.end(), [](const auto& price) { return !price || price->IsCanBuy(); });
}

// Does not check first: the caller asks IsCanBuy beforehand, as ProductBase::TryBuy does.
void MultiplePrice::Buy() {
  for (const auto& price : _prices) {
    if (price) price->Buy();
  }
}

}  // namespace game
