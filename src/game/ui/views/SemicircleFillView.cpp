#include "game/ui/views/SemicircleFillView.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/UiImage.h"

namespace game {

SE_CLASS(SemicircleFillView, CircleFillView);

// UI images have no half-circle fill: half of the full sweep stands in for it (the right half,
// clockwise from the top).
void SemicircleFillView::InternalSetValue(float value) {
  FillingImage->SetFillAmount(value * 0.5f);
}

}  // namespace game
