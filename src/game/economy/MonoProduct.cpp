/*
 * Exposes a product's check and purchase as methods content can call. CanBuy only reports, by its
 * result and one of two callback lists; Buy tests the price itself, so it needs no earlier CanBuy
 * call.
 */
#include "game/economy/MonoProduct.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(MonoProduct, engine::Component);

void MonoProduct::ProductEvents::DeclareFields(engine::FieldList<ProductEvents>& fields) {
  fields.Add("Buy", &ProductEvents::Buy).Add("CannotBuy", &ProductEvents::CannotBuy).Add("CanBuy", &ProductEvents::CanBuy);
}

void MonoProduct::DeclareFields(engine::FieldList<MonoProduct>& fields) {
  fields.Add("Product", &MonoProduct::_product)
      .Add("Events", &MonoProduct::_events)
      .Method("Buy", &MonoProduct::Buy)
      .Method("CanBuy", &MonoProduct::CanBuy);
}

bool MonoProduct::CanBuy() {
  const bool can = _product.CanBuy();
  (can ? _events.CanBuy : _events.CannotBuy).Invoke();
  return can;
}

void MonoProduct::Buy() {
  IPrice* price = _product.Price();
  // A refusal here is silent: CannotBuy fires only from CanBuy.
  if (price && !price->IsCanBuy()) return;
  // Payment comes before the grant, so a reward in the same currency cannot help pay for itself.
  if (price) price->Buy();
  if (IReward* reward = _product.Reward()) reward->TakeReward();
  _events.Buy.Invoke();
}

}  // namespace game
