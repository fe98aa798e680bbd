/*
 * Mirrors a currency's amount into a text, listening only between enable and disable. A currency
 * assigned in between takes effect at the next enable.
 */
#include "game/ui/economic/CurrencyPresentor.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/economy/Currency.h"

namespace game {

SE_CLASS(CurrencyPresentor, engine::Component);

void CurrencyPresentor::DeclareFields(engine::FieldList<CurrencyPresentor>& fields) {
  fields.AddRequired("Currency", &CurrencyPresentor::Currency).AddRequired("Text", &CurrencyPresentor::Text);
}

void CurrencyPresentor::OnEnable() {
  _subscribed = Currency;
  // Must follow the assignment above, because Refresh reads `_subscribed`; it also catches up on
  // changes made while disabled.
  Refresh();
  // `game::` is needed because the member named Currency hides the class inside this scope.
  if (game::Currency* currency = _subscribed.Get()) currency->CountChanged.Add(this, &CurrencyPresentor::OnCountChanged);
}

void CurrencyPresentor::OnDisable() {
  if (game::Currency* currency = _subscribed.Get()) currency->CountChanged.Remove(this, &CurrencyPresentor::OnCountChanged);
  _subscribed = nullptr;
}

void CurrencyPresentor::OnCountChanged(const int&) { Refresh(); }

void CurrencyPresentor::Refresh() {
  const game::Currency* currency = _subscribed.Get();
  engine::Text* text = Text.Get();
  if (currency && text) text->SetText(std::to_string(currency->Count()));
}

}  // namespace game
