#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Rect.h"

namespace engine::ui_detail {
class UiTree;
}  // namespace engine::ui_detail

namespace engine {

/// Where a UI object sits inside its parent's rectangle. The anchors are
/// fractions of the parent's rectangle (min = max pins a point, apart
/// stretches); the size is the anchors' span plus `sizeDelta`; the pivot, a
/// fraction of this rectangle, sits at `anchoredPosition` from the anchors'
/// reference point. The object's Transform places nothing in UI: only its
/// local scale (x, y) is used, around the pivot, so scale tweens pop UI in.
///
/// The computed rectangles are those of the last layout, which runs every
/// frame before pointer events and again before drawing (UiScene::Layout).
class RectTransform : public UiBehaviour {
 public:
  static void DeclareFields(FieldList<RectTransform>& fields);

  glm::vec2 AnchorMin() const { return _anchorMin; }
  glm::vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
  void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  glm::vec2 Pivot() const { return _pivot; }
  void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
  glm::vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(glm::vec2 sizeDelta) { _sizeDelta = sizeDelta; }

  /// The rectangle in its own units, with the pivot at the origin, before its scale.
  const Rect& LocalRect() const { return _localRect; }
  /// The rectangle in canvas units (the reference resolution's), all scales applied.
  Rect CanvasRect() const;
  /// The rectangle in framebuffer pixels, origin bottom left (as input reports the pointer).
  Rect ScreenRect() const { return _localToScreen.Apply(_localRect); }
  /// The rectangle in the parent's own units with the current anchored
  /// position (it follows SetAnchoredPosition before the next layout).
  Rect RectInParent() const;
  glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const { return _localToScreen.Inverse(screenPoint); }
  glm::vec2 LocalToScreen(glm::vec2 localPoint) const { return _localToScreen.Apply(localPoint); }

  /// Places this rectangle in a parent rectangle (in the parent's own units)
  /// whose units map to the screen by `parentToScreen`; returns how this
  /// rectangle's own units map to the screen. Layout calls it top down.
  ScaleOffset Place(const Rect& parentRect, const ScaleOffset& parentToScreen, float canvasScale);

 private:
  friend class ui_detail::UiTree;
  // A canvas's own rectangle is the screen's, whatever its fields say.
  void Drive(const Rect& rect, const ScaleOffset& toScreen, float canvasScale);
  glm::vec2 PivotInParent(const Rect& parentRect) const;
  glm::vec2 OwnScale() const;

  glm::vec2 _anchorMin{0.5f, 0.5f};
  glm::vec2 _anchorMax{0.5f, 0.5f};
  glm::vec2 _pivot{0.5f, 0.5f};
  glm::vec2 _anchoredPosition{0.0f};
  glm::vec2 _sizeDelta{100.0f, 100.0f};

  Rect _parentRect;
  Rect _localRect;
  ScaleOffset _localToScreen;
  float _canvasScale = 1.0f;
};

}  // namespace engine
