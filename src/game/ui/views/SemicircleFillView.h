#pragma once

#include "game/ui/views/CircleFillView.h"

namespace game {

/// An image fill view that sweeps round half a circle.
class SemicircleFillView final : public CircleFillView {
 protected:
  void InternalSetValue(float value) override;
};

}  // namespace game
