/*
 * Drives an image's fill amount from the fraction. Awake calls the virtual Prepare, where
 * subclasses add their fill method after the base has made the image a filled one.
 */
#include "game/ui/views/ImageFillView.h"

#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/UiImage.h"

namespace game {

SE_CLASS(ImageFillView, DirectionalFloatView);

void ImageFillView::DeclareFields(engine::FieldList<ImageFillView>& fields) {
  fields.AddRequired("FillingImage", &ImageFillView::FillingImage);
}

void ImageFillView::Awake() { Prepare(); }

void ImageFillView::Prepare() { FillingImage->SetType(engine::ImageType::Filled); }

void ImageFillView::InternalSetValue(float value) { FillingImage->SetFillAmount(value); }

void ImageFillView::OnValueChanged(float value) {
  constexpr float kFull = 1.0f;
  constexpr float kTolerance = 1e-5f;
  // The tolerance absorbs rounding: 0.999995 counts as full, 0.9999 does not.
  if (std::abs(value - kFull) < kTolerance) Disable();
}

void ImageFillView::Clear() {
  FillingImage->SetFillAmount(0.0f);
  SetValue(0.0f);
}

}  // namespace game
