/*
 * Copies currency amounts into variable tracking: every entry in Start, then a single entry
 * whenever its currency's CountChanged fires. Subscriptions last from OnEnable to OnDisable, so a
 * change made while disabled is not reported as it happens.
 */
#include "game/economy/CurrencyTracker.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/AssetName.h"
#include "game/economy/Currency.h"
#include "game/meta/tracking/VariableTracker.h"

namespace game {

SE_CLASS(CurrencyTracker, engine::Component);

void CurrencyTracker::Data::DeclareFields(engine::FieldList<Data>& fields) {
  fields.AddRequired("Currency", &Data::Currency).Add("isUseCustomName", &Data::isUseCustomName).Add("name", &Data::name);
}

void CurrencyTracker::DeclareFields(engine::FieldList<CurrencyTracker>& fields) {
  fields.Add("KeyPrefix", &CurrencyTracker::_keyPrefix).Add("Currencies", &CurrencyTracker::_currencies);
}

void CurrencyTracker::Start() {
  for (const Data& entry : _currencies) TrackCurrency(entry);
}

void CurrencyTracker::OnEnable() {
  for (std::size_t i = 0; i < _currencies.size(); ++i) {
    Currency* currency = _currencies[i].Currency.Get();
    if (!currency) continue;
    // Captures the index, so the entry is read when the event fires; _currencies must not shrink
    // while subscribed.
    _events.Add(currency->CountChanged.Add(Handler<int>(this, [this, i](const int&) { TrackCurrency(_currencies[i]); })));
  }
}

void CurrencyTracker::OnDisable() {
  _events.Dispose();
}

void CurrencyTracker::TrackCurrency(const Data& entry) const {
  const Currency* currency = entry.Currency.Get();
  if (!currency) return;
  // Sends the whole amount, not the difference. Prefix "Cur_" with custom name "Gold" gives the
  // key "Cur_Gold".
  VariableTracker::UpdateValue(_keyPrefix + (entry.isUseCustomName ? entry.name : AssetName(*currency)), currency->Count());
}

}  // namespace game
