#pragma once

#include "game/ui/economic/PriceVisualizerBase.h"

namespace game {

/// Stands for a price that costs nothing (or no price at all); what it shows is authored.
class FreePriceVisualizer final : public PriceVisualizerBase {
 public:
  bool CanShowPrice(IPrice* price) const override;
  void Show(IPrice*, bool) override {}
};

}  // namespace game
