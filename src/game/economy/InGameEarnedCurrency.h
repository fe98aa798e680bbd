#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"
#include "game/economy/CurrencyReward.h"

namespace game {

class Currency;

/// Counts what a currency gained (net) since the last EndGame, so that a won level pays out what
/// was picked up during it. The count survives disabling; only the subscriptions go.
class InGameEarnedCurrency final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<InGameEarnedCurrency>& fields);

  Currency* ObservedCurrency() const { return _observedCurrency.Get(); }
  /// Takes effect at the next enable.
  void SetObservedCurrency(Currency* currency) { _observedCurrency = currency; }

  void ResetEarned() { _count = 0; }
  /// The earnings so far as a reward of the observed currency; does not reset them.
  CurrencyReward GenerateReward() const { return {_observedCurrency, _count}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCountChanged(const int& different);

  engine::Handle<Currency> _observedCurrency;
  int _count = 0;
  // The currency subscribed to at the last enable, so disabling leaves the right one.
  engine::Handle<Currency> _subscribed;
  EventDisposal _eventDisposal;
};

}  // namespace game
