/*
 * Hands a price to its list of visualizers, working out whether it can be paid when the caller
 * does not say.
 */
#include "game/ui/economic/PricePresentor.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/IPrice.h"
#include "game/ui/economic/PriceVisualizerBase.h"

namespace game {

SE_CLASS(PricePresentor, UiElement);

void PricePresentor::DeclareFields(engine::FieldList<PricePresentor>& fields) {
  fields.Add("_prices", &PricePresentor::_prices);
}

// The null test comes first so that IsCanBuy is called only on a real price.
void PricePresentor::UpdateView(IPrice* price) { UpdateView(price, !price || price->IsCanBuy()); }

void PricePresentor::UpdateView(IPrice* price, bool canBuy) { PriceVisualizerBase::ShowIn(_prices, price, canBuy); }

}  // namespace game
