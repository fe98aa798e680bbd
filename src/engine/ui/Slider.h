#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

SE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A value between `minValue` and `maxValue` (whole numbers only when
/// `wholeNumbers`), shown by stretching `fillRect`'s anchors from the start
/// side to the value and moving `handleRect`'s anchors to it (give both a
/// zero size delta along the direction). A press sets the value where it
/// lands and a drag follows the pointer, measured across the handle's
/// parent rectangle (the fill's parent without a handle, else the slider's).
class Slider : public Selectable, public DragHandler {
 public:
  static void DeclareFields(FieldList<Slider>& fields);

  float Value() const { return _value; }
  /// Clamps (and rounds for whole numbers); callbacks run when it changed.
  void SetValue(float value);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  /// The value as a fraction of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);
  SliderDirection Direction() const { return _direction; }
  void SetDirection(SliderDirection direction);
  RectTransform* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(RectTransform* fill);
  RectTransform* HandleRect() const { return _handleRect.Get(); }
  void SetHandleRect(RectTransform* handle);
  Listeners<float>& OnValueChanged() { return _onValueChanged; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  bool UsesDragThreshold() const override { return false; }

 protected:
  void OnEnable() override;

 private:
  float Constrained(float value) const;
  void SetFromPointer(glm::vec2 screenPoint);
  void UpdateVisuals();

  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  bool _wholeNumbers = false;
  float _value = 0.0f;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Handle<RectTransform> _fillRect;
  Handle<RectTransform> _handleRect;
  Listeners<float> _onValueChanged;
};

}  // namespace engine
