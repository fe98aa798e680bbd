#include "game/squad/Joystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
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
      .AddRequired("handle", &Joystick::handle);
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
  AddTo(LevelManager::LevelLoaded.Add(this, &Joystick::OnLevelLoaded), _disposal);
}

bool Joystick::CoveredByPopup() {
  const GameScreen* screen = GameScreen::Instance();
  const Popup* top = screen && !screen->CurrentPopupsP().empty() ? screen->CurrentPopupsP().back().Get() : nullptr;
  return top && !top->IsClosed() && !dynamic_cast<const StartGamePopup*>(top);
}

void Joystick::Update() { background->gameObject().SetActive(!CoveredByPopup()); }

void Joystick::OnPointerDown(const engine::PointerEventData& /*event*/) {
  // The stick is drawn above every popup; one over the start popup (the daily reward, the
  // settings) has the finger, so the press neither starts the level nor steers.
  _pressCovered = CoveredByPopup();
  if (_pressCovered || _isFirstOpen) return;
  if (StartGamePopup* popup = StartGamePopup::Instance()) popup->Close();
  _isFirstOpen = true;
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
  glm::vec2 raw = (event.position - area.Center()) / radius;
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
