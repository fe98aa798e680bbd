#include "game/squad/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/LevelManager.h"
#include "game/ui/popups/StartGamePopup.h"
#include "game/ui/screens/GameScreen.h"

namespace game {
namespace {

bool InsideCanvas(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o; o = o->Parent()) {
    if (o->GetComponent<engine::Canvas>()) return true;
  }
  return false;
}

float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

}  // namespace

SE_CLASS(Joystick, engine::Component);

void Joystick::DeclareFields(engine::FieldList<Joystick>& fields) {
  fields.Add("handleRange", &Joystick::handleRange)
      .Add("deadZone", &Joystick::deadZone)
      .Add("axisOptions", &Joystick::axisOptions)
      .Add("snapX", &Joystick::snapX)
      .Add("snapY", &Joystick::snapY)
      .Add("InverseX", &Joystick::_inverseX)
      .Add("InverseY", &Joystick::_inverseY)
      .AddRequired("background", &Joystick::background)
      .AddRequired("handle", &Joystick::handle)
      .Add("touchArea", &Joystick::touchArea);
}

void Joystick::SetHandleRange(float range) { handleRange = std::abs(range); }
void Joystick::SetDeadZone(float zone) { deadZone = std::abs(zone); }

void Joystick::Start() {
  _instance = this;
  handleRange = std::abs(handleRange);
  deadZone = std::abs(deadZone);
  if (!InsideCanvas(gameObject())) spdlog::error("The Joystick is not placed inside a canvas");
  background->SetPivot({0.5f, 0.5f});
  handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  handle->SetPivot({0.5f, 0.5f});
  handle->SetAnchoredPosition({0.0f, 0.0f});
  _place = background->AnchoredPosition();
  _backgroundGroup = background->gameObject().GetComponent<engine::CanvasGroup>();
  if (touchArea) touchArea->gameObject().SetActive(false);
  AddTo(LevelManager::LevelLoaded.Add(this, &Joystick::OnLevelLoaded), _disposal);
}

bool Joystick::CoveredByPopup() {
  const GameScreen* screen = GameScreen::Instance();
  const Popup* top = screen && !screen->CurrentPopupsP().empty() ? screen->CurrentPopupsP().back().Get() : nullptr;
  return top && !top->IsClosed() && !dynamic_cast<const StartGamePopup*>(top);
}

void Joystick::Update() {
  // The stick is drawn above every popup: under one other than the start popup (the daily
  // reward, the settings, the end of a level) it hides and its touch area lets taps through.
  const bool covered = CoveredByPopup();
  background->gameObject().SetActive(!covered);
  if (touchArea && _isFirstOpen) touchArea->gameObject().SetActive(!covered);
}

void Joystick::OnLevelLoaded() {
  _isFirstOpen = false;
  if (!touchArea) return;
  touchArea->gameObject().SetActive(false);
  Rest(true);
}

void Joystick::OnPointerDown(const engine::PointerEventData& event) {
  _pressCovered = CoveredByPopup();
  if (_pressCovered) return;
  if (!_isFirstOpen) {
    if (StartGamePopup* popup = StartGamePopup::Instance()) popup->Close();
    _isFirstOpen = true;
    if (touchArea) touchArea->gameObject().SetActive(true);
  }
  if (touchArea) FloatTo(event.position);
}

void Joystick::FloatTo(glm::vec2 at) {
  // The offset is in screen pixels; the background's position is in its canvas's units.
  const engine::Rect area = background->ScreenRect();
  const float units = area.Width() > 0 ? background->LocalRect().Width() / area.Width() : 1.0f;
  background->SetAnchoredPosition(background->AnchoredPosition() + (at - area.Center()) * units);
  _floatingFrom = at;
  if (engine::CanvasGroup* group = _backgroundGroup.Get()) group->SetAlpha(1.0f);
}

void Joystick::Rest(bool shown) {
  _floatingFrom.reset();
  background->SetAnchoredPosition(_place);
  if (engine::CanvasGroup* group = _backgroundGroup.Get()) group->SetAlpha(shown ? 1.0f : 0.0f);
}

void Joystick::OnDrag(const engine::PointerEventData& event) {
  if (_pressCovered) return;
  // Measured on the screen rectangle, so the canvas's scale and the stick's own are both in.
  const engine::Rect area = background->ScreenRect();
  const glm::vec2 radius = area.Size() * 0.5f;
  if (radius.x <= 0 || radius.y <= 0) {
    // A collapsed base has no radius to measure by; it reads as no deflection.
    _input = glm::vec2(0.0f);
    PlaceHandle();
    return;
  }
  // A floating stick has not been laid out at the press yet when the drag comes in the same frame.
  glm::vec2 raw = (event.position - _floatingFrom.value_or(area.Center())) / radius;
  if (axisOptions == AxisOptions::Horizontal) raw.y = 0;
  if (axisOptions == AxisOptions::Vertical) raw.x = 0;
  const float length = glm::length(raw);
  if (length <= deadZone) _input = glm::vec2(0.0f);
  else _input = length > 1 ? raw / length : raw;
  PlaceHandle();
}

void Joystick::OnPointerUp(const engine::PointerEventData& /*event*/) {
  _pressCovered = false;
  _input = glm::vec2(0.0f);
  PlaceHandle();
  if (_floatingFrom) Rest(false);
}

void Joystick::OnDisable() { OnPointerUp({}); }

void Joystick::PlaceHandle() {
  handle->SetAnchoredPosition(_input * background->LocalRect().Size() * 0.5f * handleRange);
}

float Joystick::Horizontal() const {
  if (snapX) return Snap(_input.x, 0);
  return _inverseX ? -_input.x : _input.x;
}

float Joystick::Vertical() const {
  if (snapY) return Snap(_input.y, 1);
  return _inverseY ? -_input.y : _input.y;
}

float Joystick::Snap(float value, int axis) const {
  if (value == 0) return 0;
  if (axisOptions != AxisOptions::Both) return Sign(value);
  // The angle from straight up decides which of the eight directions the finger points in.
  const float cosine = std::clamp(glm::dot(glm::normalize(_input), glm::vec2(0.0f, 1.0f)), -1.0f, 1.0f);
  const float angle = glm::degrees(std::acos(cosine));
  if (axis == 0) return angle < 22.5f || angle > 157.5f ? 0.0f : Sign(value);
  return angle > 67.5f && angle < 112.5f ? 0.0f : Sign(value);
}

}  // namespace game
