/*
 * Keeps flags for press, hover, own interactability and group permission, and derives the state
 * from them on demand instead of storing it. Pointer events, setters and enabling lead to
 * ApplyTint, which writes the state's colour to the target graphic while this component is active
 * and enabled. Disabling clears press and hover and puts the tint back to white.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

SE_CLASS(Selectable, Component);

void Selectable::DeclareFields(FieldList<Selectable>& fields) {
  fields.Add("interactable", &Selectable::_interactable)
      .Add("targetGraphic", &Selectable::_targetGraphic)
      .Add("normalColor", &Selectable::_normalColor)
      .Add("pressedColor", &Selectable::_pressedColor)
      .Add("disabledColor", &Selectable::_disabledColor);
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  // A press outlives the pointer leaving: sliding off shows Normal, and sliding back before
  // release shows Pressed again.
  return _pressed && _hovered ? State::Pressed : State::Normal;
}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) _pressed = false;
  ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // This must come before the handle changes, since Target() would then find the new graphic and
  // the old one would keep its tint.
  if (Graphic* old = Target(); old && IsActiveAndEnabled()) old->SetTint({1, 1, 1, 1});
  _targetGraphic = graphic;
  ApplyTint();
}

void Selectable::SetNormalColor(Color color) {
  _normalColor = color;
  ApplyTint();
}

void Selectable::SetPressedColor(Color color) {
  _pressedColor = color;
  ApplyTint();
}

void Selectable::SetDisabledColor(Color color) {
  _disabledColor = color;
  ApplyTint();
}

void Selectable::SetAllowedByGroups(bool allowed) {
  if (allowed == _allowedByGroups) return;
  _allowedByGroups = allowed;
  ApplyTint();
}

Graphic* Selectable::Target() const {
  if (Graphic* target = _targetGraphic.Get()) return target;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  if (!IsActiveAndEnabled()) return;
  Graphic* target = Target();
  if (!target) return;
  switch (CurrentState()) {
    case State::Normal: target->SetTint(_normalColor); break;
    case State::Pressed: target->SetTint(_pressedColor); break;
    case State::Disabled: target->SetTint(_disabledColor); break;
  }
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  _pressed = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  _hovered = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  _hovered = false;
  ApplyTint();
}

void Selectable::OnEnable() {
  UiBehaviour::OnEnable();
  ApplyTint();
}

void Selectable::OnDisable() {
  UiBehaviour::OnDisable();
  _pressed = false;
  _hovered = false;
  // White is set directly because ApplyTint would either pick a state colour or return early.
  if (Graphic* target = Target()) target->SetTint({1, 1, 1, 1});
}

}  // namespace engine
