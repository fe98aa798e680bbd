/*
 * Feeds a currency's amount to a digital counter. Start sets it without counting, and each change
 * event while enabled makes it count to the new amount. Changes are followed through
 * `_subscribed`, taken from `_currency` on enable and cleared on disable.
 */
#include "game/ui/economic/CurrencyCounterPresenter.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/Currency.h"
#include "game/ui/counters/DigitalCounter.h"

namespace game {

SE_CLASS(CurrencyCounterPresenter, engine::Component);

void CurrencyCounterPresenter::DeclareFields(engine::FieldList<CurrencyCounterPresenter>& fields) {
  fields.AddRequired("_currency", &CurrencyCounterPresenter::_currency)
      .AddRequired("_digitalCounter", &CurrencyCounterPresenter::_digitalCounter);
}

void CurrencyCounterPresenter::OnEnable() {
  _subscribed = _currency;
  if (Currency* currency = _subscribed.Get()) currency->CountChanged.Add(this, &CurrencyCounterPresenter::OnCountChanged);
}

void CurrencyCounterPresenter::Start() {
  const Currency* currency = _currency.Get();
  DigitalCounter* counter = _digitalCounter.Get();
  if (currency && counter) counter->UpdateValueInstantly(currency->Count());
}

void CurrencyCounterPresenter::OnDisable() {
  if (Currency* currency = _subscribed.Get()) currency->CountChanged.Remove(this, &CurrencyCounterPresenter::OnCountChanged);
  _subscribed = nullptr;
}

// The passed difference is ignored and the full amount read, so the next change also makes up for
// those missed while disabled.
void CurrencyCounterPresenter::OnCountChanged(const int&) {
  const Currency* currency = _subscribed.Get();
  if (DigitalCounter* counter = _digitalCounter.Get(); counter && currency) counter->UpdateValue(currency->Count());
}

}  // namespace game
