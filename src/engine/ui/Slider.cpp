/*
 * Keeps a value within a range and the anchors of a fill and a handle in step with it. Pointer
 * input becomes a fraction of a track rectangle and passes through SetNormalizedValue to SetValue,
 * which constrains, stores, shows and reports it in that order, so listeners find the slider
 * already up to date. OnEnable constrains the stored value too, but without telling listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/Callbacks.h"

namespace engine {
namespace {

bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
// The result indexes a glm::vec2: 0 is x, 1 is y.
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }

}  // namespace

SE_CLASS(Slider, Selectable);

void Slider::DeclareFields(FieldList<Slider>& fields) {
  fields.Add("minValue", &Slider::_minValue)
      .Add("maxValue", &Slider::_maxValue)
      .Add("wholeNumbers", &Slider::_wholeNumbers)
      .Add("value", &Slider::_value)
      .Add("direction", &Slider::_direction)
      .Add("fillRect", &Slider::_fillRect)
      .Add("handleRect", &Slider::_handleRect);
}

float Slider::Constrained(float value) const {
  // The limits may come in either order, but std::clamp needs the lower one first.
  const float low = std::min(_minValue, _maxValue);
  const float high = std::max(_minValue, _maxValue);
  // NaN from a broken formula would stick; it falls to the minimum.
  float v = std::isnan(value) ? low : std::clamp(value, low, high);
  if (_wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float value) {
  const float v = Constrained(value);
  // The comparison uses the constrained value, so with whole numbers on, moving from 3 to 3.2
  // rounds back to 3 and calls no listener.
  if (v == _value) return;
  _value = v;
  UpdateVisuals();
  ui_detail::InvokeAll(this, "onValueChanged", _onValueChanged, _value);
}

void Slider::SetRange(float minValue, float maxValue) {
  _minValue = minValue;
  _maxValue = maxValue;
  SetValue(_value);
  // Needed even when the value stays the same, because its fraction may not: 5 lies at 0.5 in 0 to
  // 10 but at 0.25 in 0 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValue(_value);
}

float Slider::NormalizedValue() const {
  // Equal limits would divide by zero below.
  if (_maxValue == _minValue) return 0.0f;
  return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(_minValue + (_maxValue - _minValue) * fraction); }

void Slider::SetDirection(SliderDirection direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  _fillRect = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  _handleRect = handle;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int axis = Axis(_direction);
  const bool reversed = Reversed(_direction);
  if (_fillRect) {
    glm::vec2 min(0.0f);
    glm::vec2 max(1.0f);
    // At t = 0.25 a reversed fill covers 0.75 to 1, a normal one 0 to 0.25.
    if (reversed) min[axis] = 1.0f - t;
    else max[axis] = t;
    _fillRect->SetAnchors(min, max);
  }
  if (_handleRect) {
    glm::vec2 min(0.0f);
    glm::vec2 max(1.0f);
    // Equal anchors pin the handle to a point along the axis, while across it the handle stretches
    // over its parent.
    min[axis] = max[axis] = reversed ? 1.0f - t : t;
    _handleRect->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
  RectTransform* area = nullptr;
  if (RectTransform* moving = _handleRect ? _handleRect.Get() : _fillRect.Get()) {
    // The parent is measured because the handle or fill itself moves as the value changes.
    if (GameObject* parent = moving->gameObject().Parent()) area = parent->GetComponent<RectTransform>();
  }
  if (!area) area = gameObject().GetComponent<RectTransform>();
  if (!area) return;
  const Rect rect = area->LocalRect();
  const int axis = Axis(_direction);
  const float extent = rect.Size()[axis];
  if (extent <= 0) return;
  // On a track from -50 to 50, a pointer at 25 gives 0.75, which a reversed direction turns into
  // 0.25.
  const float t = std::clamp((area->ScreenToLocal(screenPoint)[axis] - rect.min[axis]) / extent, 0.0f, 1.0f);
  SetNormalizedValue(Reversed(_direction) ? 1.0f - t : t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  _value = Constrained(_value);
  UpdateVisuals();
}

}  // namespace engine
