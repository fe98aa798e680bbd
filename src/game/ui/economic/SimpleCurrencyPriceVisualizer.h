/*
 * Declares the visualizer for CurrencyPrice, adding to its base just the text it writes to.
 */
#pragma once

#include "game/economy/CurrencyPrice.h"
#include "game/ui/economic/PriceVisualizer.h"

namespace engine {
class Text;
}

namespace game {

/// A currency price as its bare count.
class SimpleCurrencyPriceVisualizer final : public PriceVisualizer<CurrencyPrice> {
 public:
  static void DeclareFields(engine::FieldList<SimpleCurrencyPriceVisualizer>& fields);

 protected:
  void ShowTyped(const CurrencyPrice& price, bool canBuy) override;

 private:
  // ShowTyped uses it without a null check and so relies on its AddRequired registration.
  engine::Handle<engine::Text> _text;
};

}  // namespace game
