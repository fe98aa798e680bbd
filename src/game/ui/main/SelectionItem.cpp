/*
 * Ties an interface element to a selection context. Awake looks the context up, and Select hands
 * the item to it; the context then fires the item's callback lists.
 */
#include "game/ui/main/SelectionItem.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/ui/main/SelectionContext.h"

namespace game {

SE_CLASS(SelectionItem, UiElement);

void SelectionItem::DeclareFields(engine::FieldList<SelectionItem>& fields) {
  fields.Add("Selected", &SelectionItem::_selected)
      .Add("Deselected", &SelectionItem::_deselected)
      .Method("Select", &SelectionItem::Select);
}

void SelectionItem::Awake() {
  UiElement::Awake();
  // Looked up just this once: an item moved under another context later still selects in the
  // first.
  _context = gameObject().GetComponentInParent<SelectionContext>();
  // The game's developer warning, word for word: "the selectable item has no context".
  if (!_context) spdlog::warn("у выбераемого айтема нету контекста ({})", Describe());
}

void SelectionItem::Select() {
  if (SelectionContext* context = _context.Get()) context->Select(*this);
}

}  // namespace game
