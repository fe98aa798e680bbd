/*
 * Draws a currency price as formatted text, a colour and an icon; the price arrives already cast
 * by PriceVisualizer, and `canBuy` is decided by the caller.
 */
#include "game/ui/economic/CurrencyPriceVisualizer.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Currency.h"
#include "game/ui/TextFormat.h"

namespace game {

// Registered under PriceVisualizerBase because the template in between is not registered itself.
SE_CLASS(CurrencyPriceVisualizer, PriceVisualizerBase);

void CurrencyPriceVisualizer::DeclareFields(engine::FieldList<CurrencyPriceVisualizer>& fields) {
  fields.AddRequired("_text", &CurrencyPriceVisualizer::_text)
      .Add("_textFormat", &CurrencyPriceVisualizer::_textFormat)
      .Add("_icon", &CurrencyPriceVisualizer::_icon)
      .Add("_canBuyColor", &CurrencyPriceVisualizer::_canBuyColor)
      .Add("_cannotBuyColor", &CurrencyPriceVisualizer::_cannotBuyColor);
}

void CurrencyPriceVisualizer::ShowTyped(const CurrencyPrice& price, bool canBuy) {
  engine::Text& text = *_text.Get();
  text.SetText(FormatWith(_textFormat, std::to_string(price.Count)));
  // Set on every call, so a price that becomes payable loses the earlier colour.
  text.SetColor(canBuy ? _canBuyColor : _cannotBuyColor);
  const Currency* currency = price.Currency.Get();
  // The icon is optional; without an icon or a currency the sprite is left as it was.
  if (engine::UiImage* icon = _icon.Get(); icon && currency) icon->SetSprite(currency->ShopIcon());
}

}  // namespace game
