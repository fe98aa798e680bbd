/*
 * Keeps the one selected item of a group and tells items through their callback lists when they
 * gain or lose that place.
 */
#include "game/ui/main/SelectionContext.h"

#include "engine/content/ClassRegistry.h"
#include "game/ui/main/SelectionItem.h"

namespace game {

SE_CLASS(SelectionContext, engine::Component);

void SelectionContext::Select(SelectionItem& item) {
  // Selecting the item that is already selected fires its Deselected and then its Selected again.
  if (SelectionItem* previous = _previewSelected.Get()) previous->Deselected().Invoke();
  item.Selected().Invoke();
  _previewSelected = &item;
}

void SelectionContext::Deselect(SelectionItem& item) {
  if (_previewSelected.Get() != &item) return;
  // Cleared before the callbacks run, so a Deselected listener already sees no selection.
  _previewSelected = nullptr;
  item.Deselected().Invoke();
}

}  // namespace game
