/*
 * Sums the differences reported by the observed currency's CountChanged, so spending lowers the
 * total. OnEnable and OnDisable pair the subscriptions, and changes made while disabled are not
 * counted.
 */
#include "game/economy/InGameEarnedCurrency.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/Currency.h"
#include "game/economy/Money.h"

namespace game {

SE_CLASS(InGameEarnedCurrency, engine::Component);

void InGameEarnedCurrency::DeclareFields(engine::FieldList<InGameEarnedCurrency>& fields) {
  fields.AddRequired("ObservedCurrency", &InGameEarnedCurrency::_observedCurrency);
}

void InGameEarnedCurrency::OnEnable() {
  _subscribed = _observedCurrency;
  if (Currency* currency = _subscribed.Get()) currency->CountChanged.Add(this, &InGameEarnedCurrency::OnCountChanged);
  // EndGame zeroes the count, so GenerateReward has to be read before this handler runs.
  AddTo(EventManager::Add(GameStatesEM::EndGame, this, &InGameEarnedCurrency::ResetEarned), _eventDisposal);
}

void InGameEarnedCurrency::OnDisable() {
  if (Currency* currency = _subscribed.Get()) currency->CountChanged.Remove(this, &InGameEarnedCurrency::OnCountChanged);
  _subscribed = nullptr;
  _eventDisposal.Dispose();
}

// Gaining 10 and then spending 3 leaves 7; the sum stops at the int limits instead of wrapping.
void InGameEarnedCurrency::OnCountChanged(const int& different) { _count = SaturatingAdd(_count, different); }

}  // namespace game
