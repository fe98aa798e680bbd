#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

SE_ENUM(AxisOptions, Both, Horizontal, Vertical)

/// The on-screen drag stick. A drag that begins on its own rectangle deflects it: the offset
/// of the pointer from the centre of `background`, in units of the background's radius,
/// clamped to the unit circle and zero inside `deadZone`. `handle` (a child of the
/// background) follows the deflection, scaled by `handleRange`. The first press in each
/// level closes the start popup, which starts play.
///
/// With a `touchArea` (a child, off until play starts) the stick floats in play: a press
/// anywhere on the area brings the background under the finger and the drag is measured from
/// there; while no finger is down the background waits at its place, hidden (through a
/// CanvasGroup on it, when it has one), so it never covers the squad. A level's load brings it
/// back, shown, for its start popup.
class Joystick final : public engine::Component,
                       public engine::PointerDownHandler,
                       public engine::PointerUpHandler,
                       public engine::DragHandler {
 public:
  static void DeclareFields(engine::FieldList<Joystick>& fields);

  /// The stick that started last, while it lives.
  static Joystick* Instance() { return _instance.Get(); }

  /// Length at most 1; zero while no finger drags it or the finger is inside the dead zone.
  glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
  float Horizontal() const;
  float Vertical() const;

  float HandleRange() const { return handleRange; }
  void SetHandleRange(float range);
  float DeadZone() const { return deadZone; }
  void SetDeadZone(float zone);
  game::AxisOptions AxisOptions() const { return axisOptions; }
  void SetAxisOptions(game::AxisOptions options) { axisOptions = options; }
  bool SnapX() const { return snapX; }
  void SetSnapX(bool snap) { snapX = snap; }
  bool SnapY() const { return snapY; }
  void SetSnapY(bool snap) { snapY = snap; }
  bool InverseX() const { return _inverseX; }
  void SetInverseX(bool inverse) { _inverseX = inverse; }
  bool InverseY() const { return _inverseY; }
  void SetInverseY(bool inverse) { _inverseY = inverse; }

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnDrag(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  // The stick follows the finger from its first movement.
  bool UsesDragThreshold() const override { return false; }

 protected:
  void Start() override;
  // Hides the ring and knob while a popup covers the start popup.
  void Update() override;
  /// A stick hidden under a finger lets go: it would otherwise keep steering.
  void OnDisable() override;
  void OnDestroy() override { _disposal.Dispose(); }

 private:
  // A popup other than the start popup is on top of the game screen.
  static bool CoveredByPopup();
  // The first press of the next level closes its start popup again, on the stick at its place.
  void OnLevelLoaded();
  // Centres the background on `at`, a screen point, and shows it.
  void FloatTo(glm::vec2 at);
  // Back at its place, shown or not.
  void Rest(bool shown);
  // -1, 0 or 1 for the value `value` of axis `axis` (0 x, 1 y) of the deflection.
  float Snap(float value, int axis) const;
  void PlaceHandle();

  static inline engine::Handle<Joystick> _instance;

  float handleRange = 1.0f;
  float deadZone = 0.0f;
  game::AxisOptions axisOptions = game::AxisOptions::Both;
  bool snapX = false;
  bool snapY = false;
  bool _inverseX = false;
  bool _inverseY = false;
  engine::Handle<engine::RectTransform> background;
  engine::Handle<engine::RectTransform> handle;
  engine::Handle<engine::RectTransform> touchArea;
  engine::Handle<engine::CanvasGroup> _backgroundGroup;
  glm::vec2 _place{0.0f};  // the background's anchored position at rest
  std::optional<glm::vec2> _floatingFrom;  // the press a floating drag is measured from

  glm::vec2 _input{0.0f};
  bool _isFirstOpen = false;
  // The press went to a popup over the start popup: its drag does not steer.
  bool _pressCovered = false;
  EventDisposal _disposal;
};

}  // namespace game
