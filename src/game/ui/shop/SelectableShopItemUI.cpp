/*
 * Keeps a shop tile's price in step with its item and turns a tap into either a choice or a
 * purchase. Both paths branch on whether the item is unlocked. The price is reread here only on
 * enable and after this tile's own purchase, so any other change needs a call to Refresh.
 */
#include "game/ui/shop/SelectableShopItemUI.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/IProduct.h"
#include "game/economy/ShopItem.h"
#include "game/ui/shop/PriceUI.h"
#include "game/ui/shop/ShopSelectionContext.h"

namespace game {

SE_CLASS(SelectableShopItemUI, engine::Component);

void SelectableShopItemUI::DeclareFields(engine::FieldList<SelectableShopItemUI>& fields) {
  fields.AddRequired("Item", &SelectableShopItemUI::_item)
      .Add("SelectContext", &SelectableShopItemUI::_selectContext)
      .Add("PriceVisualizer", &SelectableShopItemUI::_priceVisualizer)
      .Add("Selection", &SelectableShopItemUI::_selection)
      .Method("Select", &SelectableShopItemUI::Select);
}

void SelectableShopItemUI::OnEnable() { Refresh(); }

void SelectableShopItemUI::Refresh() {
  ShopItem* item = _item.Get();
  PriceUI* price = _priceVisualizer.Get();
  if (!item || !price) return;
  if (!item->IsUnlocked()) {
    price->SetActive(false);
    return;
  }
  // An item of one product (a skin) has no ladder rung: it sells itself.
  const IProduct* product = item->GetProduct();
  // Undoes the hiding above for an item unlocked since the last refresh.
  price->SetActive(true);
  price->SetPrice(product ? product->Price() : item->Price(), item->CanBuy());
}

void SelectableShopItemUI::Select() {
  ShopItem* item = _item.Get();
  if (!item) return;
  if (!item->IsUnlocked()) {
    // No price is touched here: a locked item's tile shows none.
    if (ShopSelectionContext* context = _selectContext.Get()) context->Select(*this);
    return;
  }
  if (item->TryBuy()) Refresh();
}

}  // namespace game
