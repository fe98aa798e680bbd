#pragma once

#include <optional>

#include "game/economy/Currency.h"

namespace game {

/// A currency whose amount lives only in memory, from StartCount, for as long as the asset is
/// loaded: each run starts again. It stores whatever it is given, negative amounts included.
class RuntimeCurrency final : public Currency {
 public:
  int Count() const override;
  void SetCount(int value) override;

 private:
  mutable std::optional<int> _count;
};

}  // namespace game
