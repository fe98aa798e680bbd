#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Below this speed (units a second) gliding stops.
constexpr float kRestSpeed = 1.0f;
// How fast the measured speed follows the finger while dragging (1 / seconds).
constexpr float kVelocityFollow = 10.0f;

// How far content [cMin, cMax] must move to stay within a viewport [vMin, vMax]
// along one axis; smaller content aligns its `pinMax` end.
float Correction(float cMin, float cMax, float vMin, float vMax, bool pinMax) {
  if (cMax - cMin <= vMax - vMin) return pinMax ? vMax - cMax : vMin - cMin;
  if (cMax < vMax) return vMax - cMax;
  if (cMin > vMin) return vMin - cMin;
  return 0.0f;
}

}  // namespace

SE_CLASS(ScrollRect, Component);

void ScrollRect::DeclareFields(FieldList<ScrollRect>& fields) {
  fields.Add("content", &ScrollRect::_content)
      .Add("viewport", &ScrollRect::_viewport)
      .Add("horizontal", &ScrollRect::_horizontal)
      .Add("vertical", &ScrollRect::_vertical)
      .Add("inertia", &ScrollRect::_inertia)
      .Add("decelerationRate", &ScrollRect::_decelerationRate);
}

RectTransform* ScrollRect::ViewportRect() const {
  if (RectTransform* viewport = _viewport.Get()) return viewport;
  return gameObject().GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::MoveContent(glm::vec2 offset) {
  RectTransform* viewport = ViewportRect();
  // Not laid out yet: there are no bounds to keep.
  if (!_content || !viewport || viewport->LocalRect().Empty()) return glm::vec2(0.0f);
  if (!_horizontal) offset.x = 0;
  if (!_vertical) offset.y = 0;
  _content->SetAnchoredPosition(_content->AnchoredPosition() + offset);
  const Rect c = _content->RectInParent();
  const Rect v = viewport->LocalRect();
  glm::vec2 correction(0.0f);
  if (_horizontal) correction.x = Correction(c.min.x, c.max.x, v.min.x, v.max.x, false);
  if (_vertical) correction.y = Correction(c.min.y, c.max.y, v.min.y, v.max.y, true);
  _content->SetAnchoredPosition(_content->AnchoredPosition() + correction);
  return correction;
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  _dragging = true;
  _velocity = glm::vec2(0.0f);
  _dragMoved = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  RectTransform* viewport = ViewportRect();
  if (!viewport) return;
  const glm::vec2 delta = viewport->ScreenToLocal(event.position) - viewport->ScreenToLocal(event.position - event.delta);
  const glm::vec2 before = _content ? _content->AnchoredPosition() : glm::vec2(0.0f);
  MoveContent(delta);
  if (_content) _dragMoved += _content->AnchoredPosition() - before;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::Update() {
  const auto dt = static_cast<float>(world()->time().UnscaledDeltaTime());
  if (dt <= 0) return;
  if (_dragging) {
    const float follow = std::min(1.0f, dt * kVelocityFollow);
    _velocity += (_dragMoved / dt - _velocity) * follow;
    _dragMoved = glm::vec2(0.0f);
    return;
  }
  if (!_inertia) _velocity = glm::vec2(0.0f);
  _velocity *= std::pow(_decelerationRate, dt);
  if (std::abs(_velocity.x) < kRestSpeed) _velocity.x = 0;
  if (std::abs(_velocity.y) < kRestSpeed) _velocity.y = 0;
  // Also keeps content that changed size within bounds when it is at rest.
  const glm::vec2 correction = MoveContent(_velocity * dt);
  if (correction.x != 0) _velocity.x = 0;
  if (correction.y != 0) _velocity.y = 0;
}

void ScrollRect::OnDisable() {
  _dragging = false;
  _velocity = glm::vec2(0.0f);
}

}  // namespace engine
