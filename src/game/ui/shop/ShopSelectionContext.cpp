/*
 * Keeps one tile of a group as the current choice, remembered in _previewSelected. Start finds the
 * item already selected and sends it through Select, so that the marker and the remembered tile
 * are set the same way as by a later tap.
 */
#include "game/ui/shop/ShopSelectionContext.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/ShopItem.h"
#include "game/ui/UiElement.h"
#include "game/ui/shop/SelectableShopItemUI.h"

namespace game {
namespace {

ISelected* SelectorOf(const SelectableShopItemUI& view) {
  const ShopItem* item = view.Item();
  return item ? item->Selected() : nullptr;
}

void ShowMarker(const SelectableShopItemUI& view, bool shown) {
  if (UiElement* marker = view.Selection()) marker->SetActive(shown);
}

}  // namespace

SE_CLASS(ShopSelectionContext, engine::Component);

void ShopSelectionContext::DeclareFields(engine::FieldList<ShopSelectionContext>& fields) {
  fields.Add("Context", &ShopSelectionContext::_context);
}

void ShopSelectionContext::Start() {
  for (const engine::Handle<SelectableShopItemUI>& handle : _context) {
    SelectableShopItemUI* view = handle.Get();
    if (!view) continue;
    const ISelected* selector = SelectorOf(*view);
    if (selector && selector->IsSelected()) {
      // If several items report being selected, each later one replaces the one before it, and the
      // last in the list stays chosen.
      Select(*view);
    } else {
      ShowMarker(*view, false);
    }
  }
}

void ShopSelectionContext::Select(SelectableShopItemUI& view) {
  // The previous tile is dealt with before the new one, so choosing the same tile again still ends
  // with it selected and its marker shown.
  if (SelectableShopItemUI* previous = _previewSelected.Get()) {
    if (ISelected* selector = SelectorOf(*previous)) {
      selector->Deselect();
      ShowMarker(*previous, false);
    }
  }
  if (ISelected* selector = SelectorOf(view)) selector->Select();
  ShowMarker(view, true);
  _previewSelected = &view;
}

}  // namespace game
