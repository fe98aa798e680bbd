#pragma once

#include "engine/content/Fields.h"
#include "game/economy/IPrice.h"

namespace game {

/// Paid by having won enough levels; paying takes nothing.
class GameProgressionPrice final : public IPrice {
 public:
  static void DeclareFields(engine::FieldList<GameProgressionPrice>& fields);

  bool IsCanBuy() const override;
  void Buy() override {}

 private:
  int _requiresVictories = 4;
};

}  // namespace game
