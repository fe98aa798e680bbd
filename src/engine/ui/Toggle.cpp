/*
 * Keeps a boolean and the visibility of a graphic in step. Clicks go through SetIsOn, which stores
 * the value, updates the graphic and then runs the callbacks, so listeners find both already
 * changed. Setting the current value again does nothing.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/Callbacks.h"

namespace engine {

SE_CLASS(Toggle, Selectable);

void Toggle::DeclareFields(FieldList<Toggle>& fields) {
  fields.Add("isOn", &Toggle::_isOn).Add("graphic", &Toggle::_graphic);
}

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  _isOn = on;
  ShowGraphic();
  ui_detail::InvokeAll(this, "onValueChanged", _onValueChanged, _isOn);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (!_graphic) return;
  GameObject& shown = _graphic->gameObject();
  // Switching the toggle's own object (or one above it) off would hide the toggle with it.
  for (const GameObject* at = &gameObject(); at; at = at->Parent()) {
    if (at == &shown) {
      _graphic->SetEnabled(_isOn);
      return;
    }
  }
  shown.SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // The declared fields bind straight to the members, bypassing the setters, so the graphic is
  // matched to the state here.
  ShowGraphic();
}

}  // namespace engine
