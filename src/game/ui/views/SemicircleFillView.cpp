/*
 * Narrows the sweep to a half: Radial180 must follow the base Prepare, which sets Radial360.
 */
#include "game/ui/views/SemicircleFillView.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/UiImage.h"

namespace game {

SE_CLASS(SemicircleFillView, CircleFillView);

void SemicircleFillView::Prepare() {
  CircleFillView::Prepare();
  FillingImage->SetFillMethod(engine::FillMethod::Radial180);
}

}  // namespace game
