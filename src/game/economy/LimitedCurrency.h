#pragma once

#include "game/economy/Currency.h"

namespace game {

/// A saved currency that never holds more than MaxCount.
class LimitedCurrency final : public Currency {
 public:
  static void DeclareFields(engine::FieldList<LimitedCurrency>& fields);

  int MaxCount() const { return _maxCount; }
  void SetMaxCount(int value) { _maxCount = value; }

  void SetCount(int value) override;

 private:
  int _maxCount = 0;
};

}  // namespace game
