/*
 * Compares the price with the currency's amount and pays by adding the negated count; Buy does
 * nothing when the currency is gone.
 */
#include "game/economy/CurrencyPrice.h"

#include <cstdint>

#include "engine/content/ClassRegistry.h"
#include "game/economy/Currency.h"

namespace game {

SE_CLASS(CurrencyPrice, IPrice);

void CurrencyPrice::DeclareFields(engine::FieldList<CurrencyPrice>& fields) {
  fields.AddRequired("Currency", &CurrencyPrice::Currency).Add("Count", &CurrencyPrice::Count);
}

bool CurrencyPrice::IsCanBuy() const {
  const game::Currency* currency = Currency.Get();
  return currency && currency->Count() >= Count;
}

void CurrencyPrice::Buy() {
  // Widened before negating, since the negation of the smallest int does not fit in 32 bits.
  if (game::Currency* currency = Currency.Get()) currency->Add(-std::int64_t{Count});
}

}  // namespace game
