/*
 * Caps the amount before the base class stores it; Add is capped too, because it goes through the
 * virtual SetCount.
 */
#include "game/economy/LimitedCurrency.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(LimitedCurrency, Currency);

void LimitedCurrency::DeclareFields(engine::FieldList<LimitedCurrency>& fields) {
  fields.Add("MaxCount", &LimitedCurrency::_maxCount);
}

// With a cap of 100, adding 10 to 95 stores 100 and reports a change of 5.
void LimitedCurrency::SetCount(int value) { Currency::SetCount(std::min(_maxCount, value)); }

}  // namespace game
