#pragma once

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "game/economy/IPrice.h"

namespace game {

/// Several prices paid together: payable only when every one of them is.
class MultiplePrice final : public IPrice {
 public:
  static void DeclareFields(engine::FieldList<MultiplePrice>& fields);

  /// In order, stopping at the first that cannot be paid; true when there are none.
  bool IsCanBuy() const override;
  void Buy() override;

  std::vector<std::unique_ptr<IPrice>>& Prices() { return _prices; }

 private:
  std::vector<std::unique_ptr<IPrice>> _prices;
};

}  // namespace game
