#pragma once

namespace game {

/// What something costs: whether it can be paid now, and paying it. A value chosen per use in
/// content. Buy does not check; callers ask IsCanBuy first.
class IPrice {
 public:
  virtual ~IPrice() = default;
  virtual bool IsCanBuy() const = 0;
  virtual void Buy() = 0;

 protected:
  IPrice() = default;
  IPrice(const IPrice&) = default;
  IPrice& operator=(const IPrice&) = default;
};

}  // namespace game
