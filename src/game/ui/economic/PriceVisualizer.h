#pragma once

#include "game/ui/economic/PriceVisualizerBase.h"

namespace game {

/// A visualizer of prices of type T: takes exactly those, and lets the typed slots refine.
template <class T>
class PriceVisualizer : public PriceVisualizerBase {
 public:
  bool CanShowPrice(IPrice* price) const final {
    const T* typed = dynamic_cast<const T*>(price);
    return typed && CanShowTypedPrice(*typed);
  }
  void Show(IPrice* price, bool canBuy) final {
    if (const T* typed = dynamic_cast<const T*>(price)) ShowTyped(*typed, canBuy);
  }

 protected:
  virtual bool CanShowTypedPrice(const T&) const { return true; }
  virtual void ShowTyped(const T& price, bool canBuy) = 0;
};

}  // namespace game
