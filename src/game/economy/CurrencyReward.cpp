#include "game/economy/CurrencyReward.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/Currency.h"

namespace game {

SE_CLASS(CurrencyReward, IReward);

void CurrencyReward::DeclareFields(engine::FieldList<CurrencyReward>& fields) {
  // The first letter of the content name is the Cyrillic capital Es (U+0421): authored files
  // carry the name that way, so it stays letter for letter.
  fields.Add("\u0421urrency", &CurrencyReward::Currency).Add("Count", &CurrencyReward::Count);
}

void CurrencyReward::TakeReward() {
  if (game::Currency* currency = Currency.Get()) currency->Add(Count);
}

}  // namespace game
