/*
 * A price whose check passes every time and whose payment changes nothing.
 */
#pragma once

#include "game/economy/IPrice.h"

namespace game {

/// Costs nothing.
class Free final : public IPrice {
 public:
  bool IsCanBuy() const override { return true; }
  void Buy() override {}
};

}  // namespace game
