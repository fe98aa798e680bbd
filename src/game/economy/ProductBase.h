#pragma once

#include <memory>
#include <utility>

#include "game/economy/IPrice.h"
#include "game/economy/IProduct.h"
#include "game/economy/IReward.h"

namespace game {

/// A product with a reward of kind R and a price of kind P, authored per use. A product
/// without a price cannot be bought (author a Free price for a gift).
template <class R, class P>
class ProductBase : public IProduct {
 public:
  ProductBase() = default;
  ProductBase(std::unique_ptr<R> reward, std::unique_ptr<P> price)
      : _reward(std::move(reward)), _price(std::move(price)) {}

  R* Reward() const override { return _reward.get(); }
  P* Price() const override { return _price.get(); }

  bool CanBuy() const override { return _price && _price->IsCanBuy(); }

  /// The price is paid before the reward is granted, so a reward's side effects never run for
  /// a purchase that was not paid.
  bool TryBuy() override {
    if (!CanBuy()) return false;
    _price->Buy();
    if (_reward) _reward->TakeReward();
    return true;
  }

 protected:
  std::unique_ptr<R> _reward;
  std::unique_ptr<P> _price;
};

}  // namespace game
