/*
 * Writes a currency price's count into one text as plain digits; whether the player can pay does
 * not change what is shown.
 */
#include "game/ui/economic/SimpleCurrencyPriceVisualizer.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(SimpleCurrencyPriceVisualizer, PriceVisualizerBase);

void SimpleCurrencyPriceVisualizer::DeclareFields(engine::FieldList<SimpleCurrencyPriceVisualizer>& fields) {
  fields.AddRequired("_text", &SimpleCurrencyPriceVisualizer::_text);
}

void SimpleCurrencyPriceVisualizer::ShowTyped(const CurrencyPrice& price, bool) {
  _text->SetText(std::to_string(price.Count));
}

}  // namespace game
