#pragma once

#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/DisposeContainer.h"

namespace game {

class Currency;

/// A view of a currency that follows every change of its amount from creation to destruction.
class CurrencyPresenterBase : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CurrencyPresenterBase>& fields);

 protected:
  void Awake() override;
  void OnDestroy() override;
  /// `different` is the change of the amount.
  virtual void OnCurrencyCountChanged(int different) = 0;

  engine::Handle<Currency> ObservableCurrency;

 private:
  void OnChanged(const int& different) { OnCurrencyCountChanged(different); }

  std::optional<DisposeContainer> _subscription;
};

}  // namespace game
