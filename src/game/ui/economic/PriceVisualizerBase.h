#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UiElement.h"

namespace game {

class IPrice;

/// Shows one kind of price; a price group asks each of its visualizers in turn.
class PriceVisualizerBase : public UiElement {
 public:
  /// Whether this visualizer shows `price` (which may be none).
  virtual bool CanShowPrice(IPrice* price) const = 0;
  /// Shows `price`, coloured by whether the player can pay it now.
  virtual void Show(IPrice* price, bool canBuy) = 0;

  /// A price group's step: every visualizer that takes `price` shows it, the others hide.
  static void ShowIn(const std::vector<engine::Handle<PriceVisualizerBase>>& visualizers, IPrice* price, bool canBuy);
};

}  // namespace game
