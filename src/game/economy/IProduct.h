#pragma once

namespace game {

class IPrice;
class IReward;

/// Something to buy: a price and a reward, and the buy step that checks, pays, then grants.
class IProduct {
 public:
  virtual ~IProduct() = default;
  virtual IReward* Reward() const = 0;
  virtual IPrice* Price() const = 0;
  virtual bool CanBuy() const = 0;
  /// False, paying and granting nothing, when it cannot be paid now.
  virtual bool TryBuy() = 0;

 protected:
  IProduct() = default;
  IProduct(IProduct&&) = default;
  IProduct& operator=(IProduct&&) = default;
};

}  // namespace game
