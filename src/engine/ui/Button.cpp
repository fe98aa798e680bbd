/*
 * Runs two lists of calls on a pointer click. Interactability is tested once up front and not
 * again between the lists.
 */
#include "engine/ui/Button.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/detail/Callbacks.h"

namespace engine {

SE_CLASS(Button, Selectable);

void Button::DeclareFields(FieldList<Button>& fields) { fields.Add("onClick", &Button::_onClickCalls); }

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  Guarded(this, "onClick", [this] { _onClickCalls.Invoke(); });
  ui_detail::InvokeAll(this, "onClick", _onClick);
}

}  // namespace engine
