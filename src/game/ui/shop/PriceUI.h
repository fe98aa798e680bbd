#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UiElement.h"

namespace game {

class IPrice;
class PriceVisualizerBase;

/// A selectable shop item's price, shown by whichever of its visualizers take it.
class PriceUI final : public UiElement {
 public:
  static void DeclareFields(engine::FieldList<PriceUI>& fields);

  void SetPrice(IPrice* price, bool canBuy);

 private:
  std::vector<engine::Handle<PriceVisualizerBase>> _prices;
};

}  // namespace game
