/*
 * Subscribes in Awake and keeps what Add returns, to be invoked in OnDestroy; a subclass
 * overriding either must call the base version, or the subscription is never made or never ended.
 */
#include "game/ui/economic/CurrencyPresenterBase.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/Currency.h"

namespace game {

SE_CLASS(CurrencyPresenterBase, engine::Component);

void CurrencyPresenterBase::DeclareFields(engine::FieldList<CurrencyPresenterBase>& fields) {
  fields.Add("ObservableCurrency", &CurrencyPresenterBase::ObservableCurrency);
}

void CurrencyPresenterBase::Awake() {
  if (Currency* currency = ObservableCurrency.Get()) _subscription = currency->CountChanged.Add(this, &CurrencyPresenterBase::OnChanged);
}

void CurrencyPresenterBase::OnDestroy() {
  if (_subscription) _subscription->Invoke();
}

}  // namespace game
