#pragma once

namespace engine {

struct PointerEventData;

// Pointer event receivers: a component that also derives from one of these
// hears that event while it is enabled on an active object. An event goes to
// the topmost UI object under the pointer, or, when no component there takes
// that kind, to its nearest ancestor with one that does (so a button hears a
// press on its label, and a scroll view the drag that starts on its items).
// Enter and exit go to every object the pointer comes onto or leaves, itself
// and its ancestors, without passing on.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Hears the release of a press that began on it, wherever the pointer is then.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Hears a press released over the object it began on, unless a drag took the press over.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

/// Drags begin once a held pointer moved past the drag threshold (at once
/// for receivers that do not use it); the press then ends for a pressed
/// object that is not the dragged one, and no click follows.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// A press began that may turn into a drag of this receiver.
  virtual void OnPotentialDrag(const PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
  /// False starts the drag on the first movement (sliders).
  virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace engine
