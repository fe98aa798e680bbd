/*
 * Turns anchors, pivot, position and size delta into a rectangle and a map from its own units to
 * the screen. Place computes these from the parent, while Drive takes them as given; both store
 * them along with the canvas scale. The queries read the stored results, so a setter shows in them
 * only after the next Place. RectInParent is the exception: it recomputes the pivot from the
 * current fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(RectTransform, Component);

void RectTransform::DeclareFields(FieldList<RectTransform>& fields) {
  fields.Add("anchorMin", &RectTransform::_anchorMin)
      .Add("anchorMax", &RectTransform::_anchorMax)
      .Add("pivot", &RectTransform::_pivot)
      .Add("anchoredPosition", &RectTransform::_anchoredPosition)
      .Add("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

Rect RectTransform::CanvasRect() const {
  Rect screen = ScreenRect();
  return {screen.min / _canvasScale, screen.max / _canvasScale};
}

glm::vec2 RectTransform::OwnScale() const {
  glm::vec3 scale = transform().LocalScale();
  return {scale.x, scale.y};
}

glm::vec2 RectTransform::PivotInParent(const Rect& parentRect) const {
  glm::vec2 anchorMin = parentRect.min + _anchorMin * parentRect.Size();
  glm::vec2 anchorMax = parentRect.min + _anchorMax * parentRect.Size();
  return anchorMin + (anchorMax - anchorMin) * _pivot + _anchoredPosition;
}

Rect RectTransform::RectInParent() const {
  return ScaleOffset{OwnScale(), PivotInParent(_parentRect)}.Apply(_localRect);
}

ScaleOffset RectTransform::Place(const Rect& parentRect, const ScaleOffset& parentToScreen, float canvasScale) {
  // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180; a pivot of
  // 0.5 then makes the local rectangle run from -90 to 90.
  glm::vec2 size = (_anchorMax - _anchorMin) * parentRect.Size() + _sizeDelta;
  _parentRect = parentRect;
  _localRect = {-_pivot * size, (1.0f - _pivot) * size};
  _localToScreen = parentToScreen.After(ScaleOffset{OwnScale(), PivotInParent(parentRect)});
  _canvasScale = canvasScale;
  return _localToScreen;
}

void RectTransform::Drive(const Rect& rect, const ScaleOffset& toScreen, float canvasScale) {
  _parentRect = rect;
  _localRect = rect;
  _localToScreen = toScreen;
  _canvasScale = canvasScale;
}

}  // namespace engine
