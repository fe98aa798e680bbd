#pragma once

#include <vector>

#include "game/ui/UiElement.h"

namespace game {

class IPrice;
class PriceVisualizerBase;

/// A price shown by whichever of its visualizers take it; the others are hidden.
class PricePresentor final : public UiElement {
 public:
  static void DeclareFields(engine::FieldList<PricePresentor>& fields);

  /// Coloured by whether the price itself can be paid now (no price costs nothing).
  void UpdateView(IPrice* price);
  void UpdateView(IPrice* price, bool canBuy);

 private:
  std::vector<engine::Handle<PriceVisualizerBase>> _prices;
};

}  // namespace game
