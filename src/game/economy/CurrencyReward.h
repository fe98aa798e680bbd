#pragma once

#include "engine/content/Fields.h"

namespace game {

/// An amount of a currency granted to the player, such as what a won level pays out. A plain
/// value: the game flow raises it with the win, and the win popup keeps its own copy.
class CurrencyReward {
 public:
  int Count = 0;

  static void DeclareFields(engine::FieldList<CurrencyReward>& fields) { fields.Add("Count", &CurrencyReward::Count); }
};

}  // namespace game
