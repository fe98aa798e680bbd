#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class Currency;
class DigitalCounter;

/// A currency's amount on a counter: shown at once when it starts, counted towards on every
/// change after that (while enabled).
class CurrencyCounterPresenter final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CurrencyCounterPresenter>& fields);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnCountChanged(const int& different);

  engine::Handle<Currency> _currency;
  engine::Handle<DigitalCounter> _digitalCounter;
  // The currency subscribed to at the last enable, so disabling leaves the right one.
  engine::Handle<Currency> _subscribed;
};

}  // namespace game
