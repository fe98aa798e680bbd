#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/IReward.h"

namespace game {

class Currency;

/// An amount of a currency granted to the player, such as what a won level pays out. A plain
/// copyable value: the game flow raises it with the win, and the win popup keeps its own copy.
class CurrencyReward final : public IReward {
 public:
  CurrencyReward() = default;
  CurrencyReward(engine::Handle<game::Currency> currency, int count) : Currency(currency), Count(count) {}

  static void DeclareFields(engine::FieldList<CurrencyReward>& fields);

  /// Adds Count to the currency (saturating); nothing when the currency is gone.
  void TakeReward() override;

  engine::Handle<game::Currency> Currency;
  int Count = 0;
};

}  // namespace game
