#pragma once

#include "game/cart/Zone.h"

namespace game {

/// Inside while this object stands on the ground the screen shows (ScreenBound).
class ScreenBoundChecker final : public Zone {
 public:
  bool IsContainTargetInZone() const override;
};

}  // namespace game
