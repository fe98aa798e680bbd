/*
 * Sets the order that the float views share: normalize, show, then report. Subclasses replace
 * single steps, and InternalSetValue is the one they must supply.
 */
#include "game/ui/views/FloatView.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(FloatView, ViewBase);

void FloatView::FloatViewEvents::DeclareFields(engine::FieldList<FloatViewEvents>& fields) {
  fields.Add("_onValueChanged", &FloatViewEvents::_onValueChanged);
}

void FloatView::DeclareFields(engine::FieldList<FloatView>& fields) {
  fields.Add("Events", &FloatView::_events)
      .Method("SetValue", static_cast<void (FloatView::*)(float)>(&FloatView::SetValue))
      .Method("Clear", &FloatView::Clear);
}

void FloatView::SetValue(float value) {
  // Both later steps get the normalized value, so SetValue(1.7) shows 1 and the callbacks receive
  // 1, not 1.7.
  const float shown = NormalizeValue(value);
  InternalSetValue(shown);
  OnValueChanged(shown);
}

void FloatView::Clear() { SetValue(0.0f); }

void FloatView::OnValueChanged(float value) { _events._onValueChanged.Invoke(value); }

float FloatView::NormalizeValue(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace game
