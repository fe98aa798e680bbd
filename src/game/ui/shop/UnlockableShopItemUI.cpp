#include "game/ui/shop/UnlockableShopItemUI.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/ShopItem.h"

namespace game {

SE_CLASS(UnlockableShopItemUI, engine::Component);

void UnlockableShopItemUI::DeclareFields(engine::FieldList<UnlockableShopItemUI>& fields) {
  fields.AddRequired("AttachedItem", &UnlockableShopItemUI::_attachedItem);
}

void UnlockableShopItemUI::Start() {
  // An item of one product has no ladder rung: the item is the product.
  if (ShopItem* item = _attachedItem.Get()) _product = item->GetProduct() ? item->GetProduct() : item;
}

}  // namespace game
