/*
 * Forwards a price, and whether it can be paid, to the visualizers listed in _prices, through
 * PriceVisualizerBase's shared ShowIn.
 */
#include "game/ui/shop/PriceUI.h"

#include "engine/content/ClassRegistry.h"
#include "game/ui/economic/PriceVisualizerBase.h"

namespace game {

SE_CLASS(PriceUI, UiElement);

void PriceUI::DeclareFields(engine::FieldList<PriceUI>& fields) { fields.Add("_prices", &PriceUI::_prices); }

void PriceUI::SetPrice(IPrice* price, bool canBuy) { PriceVisualizerBase::ShowIn(_prices, price, canBuy); }

}  // namespace game
