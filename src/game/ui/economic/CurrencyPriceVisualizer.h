#pragma once

#include <string>

#include "engine/content/Color.h"
#include "game/economy/CurrencyPrice.h"
#include "game/ui/economic/PriceVisualizer.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

/// A currency price as "x40" beside the currency's icon, red while it cannot be paid.
class CurrencyPriceVisualizer final : public PriceVisualizer<CurrencyPrice> {
 public:
  static void DeclareFields(engine::FieldList<CurrencyPriceVisualizer>& fields);

 protected:
  void ShowTyped(const CurrencyPrice& price, bool canBuy) override;

 private:
  engine::Handle<engine::Text> _text;
  std::string _textFormat = "x{0}";
  engine::Handle<engine::UiImage> _icon;
  engine::Color _canBuyColor{1, 1, 1, 1};
  engine::Color _cannotBuyColor{1, 0, 0, 1};
};

}  // namespace game
