#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// A scroll view: dragging moves `content` (a child of the viewport) along
/// the enabled axes, never past its edges: content larger than the viewport
/// keeps the viewport covered, smaller content stays at the top left. After
/// a drag it glides on, slowing by `decelerationRate` a second (the fraction
/// of speed left after one second), when `inertia` is on. The viewport is
/// `viewport`, or this object's rectangle; put a RectMask on it to clip.
/// Runs on unscaled time, so it scrolls while the game is paused.
class ScrollRect : public Component, public DragHandler {
 public:
  static void DeclareFields(FieldList<ScrollRect>& fields);

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* Viewport() const { return _viewport.Get(); }
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool on) { _horizontal = on; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool on) { _vertical = on; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool on) { _inertia = on; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }
  /// Content speed in the viewport's units a second.
  glm::vec2 Velocity() const { return _velocity; }
  bool Dragging() const { return _dragging; }

  void OnPotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  RectTransform* ViewportRect() const;
  // Moves the content by `offset` (viewport units), then back inside its bounds;
  // returns the correction the bounds made.
  glm::vec2 MoveContent(glm::vec2 offset);

  Handle<RectTransform> _content;
  Handle<RectTransform> _viewport;
  bool _horizontal = false;
  bool _vertical = true;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  glm::vec2 _velocity{0.0f};
  glm::vec2 _dragMoved{0.0f};  // since the last frame
  bool _dragging = false;
};

}  // namespace engine
