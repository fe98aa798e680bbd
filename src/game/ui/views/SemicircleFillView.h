#pragma once

#include "game/ui/views/CircleFillView.h"

namespace game {

/// An image fill view that sweeps round half a circle (about the image's fill origin edge).
class SemicircleFillView final : public CircleFillView {
 protected:
  void Prepare() override;
};

}  // namespace game
