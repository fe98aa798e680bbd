/*
 * Passes the fraction to a slider once the base classes have inverted it, if asked, and clamped it
 * to 0..1.
 */
#include "game/ui/views/SliderView.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Slider.h"

namespace game {

SE_CLASS(SliderView, DirectionalFloatView);

void SliderView::DeclareFields(engine::FieldList<SliderView>& fields) {
  fields.AddRequired("_slider", &SliderView::_slider);
}

void SliderView::InternalSetValue(float value) { _slider->SetValue(value); }

}  // namespace game
