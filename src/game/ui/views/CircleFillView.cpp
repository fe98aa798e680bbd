/*
 * Adds the full-circle sweep to the filled image: the base makes the image filled, then Radial360
 * is chosen.
 */
#include "game/ui/views/CircleFillView.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/UiImage.h"

namespace game {

SE_CLASS(CircleFillView, ImageFillView);

void CircleFillView::Prepare() {
  ImageFillView::Prepare();
  FillingImage->SetFillMethod(engine::FillMethod::Radial360);
}

}  // namespace game
