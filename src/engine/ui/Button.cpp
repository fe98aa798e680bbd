#include "engine/ui/Button.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/detail/Callbacks.h"

namespace engine {

SE_CLASS(Button, Selectable);

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) ui_detail::InvokeAll(this, "onClick", _onClick);
}

}  // namespace engine
