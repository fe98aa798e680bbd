#pragma once

#include "game/ui/views/ImageFillView.h"

namespace game {

/// An image fill view that sweeps round a full circle.
class CircleFillView : public ImageFillView {
 protected:
  void Prepare() override;
};

}  // namespace game
