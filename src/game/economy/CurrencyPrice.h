#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/IPrice.h"

namespace game {

class Currency;

/// Count of a currency. Refused while the currency holds less, or is gone.
class CurrencyPrice final : public IPrice {
 public:
  CurrencyPrice() = default;
  CurrencyPrice(engine::Handle<game::Currency> currency, int count) : Currency(currency), Count(count) {}

  static void DeclareFields(engine::FieldList<CurrencyPrice>& fields);

  bool IsCanBuy() const override;
  void Buy() override;

  engine::Handle<game::Currency> Currency;
  int Count = 0;
};

}  // namespace game
