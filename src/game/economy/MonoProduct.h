#pragma once

#include "engine/content/CallbackList.h"
#include "engine/scene/Component.h"
#include "game/economy/Product.h"

namespace game {

/// A product a UI button buys, with callbacks for the outcome.
class MonoProduct final : public engine::Component {
 public:
  struct ProductEvents {
    static void DeclareFields(engine::FieldList<ProductEvents>& fields);

    engine::CallbackList Buy;
    engine::CallbackList CannotBuy;
    engine::CallbackList CanBuy;
  };

  static void DeclareFields(engine::FieldList<MonoProduct>& fields);

  game::Product& Product() { return _product; }
  ProductEvents& Events() { return _events; }

  /// Fires CanBuy or CannotBuy and says which.
  bool CanBuy();
  /// Pays and grants when the price can be paid (a product without a price or a reward skips
  /// that part), then fires Buy; otherwise does nothing.
  void Buy();

 private:
  game::Product _product;
  ProductEvents _events;
};

}  // namespace game
