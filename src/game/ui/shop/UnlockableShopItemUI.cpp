#include "game/ui/shop/UnlockableShopItemUI.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/ShopItem.h"

namespace game {

SE_CLASS(UnlockableShopItemUI, engine::Component);

void UnlockableShopItemUI::DeclareFields(engine::FieldList<UnlockableShopItemUI>& fields) {
  fields.AddRequired("AttachedItem", &UnlockableShopItemUI::_attachedItem);
}

IProduct* UnlockableShopItemUI::Product() const {
  ShopItem* item = _attachedItem.Get();
  if (!item) return nullptr;
  // An item of one product has no ladder rung: the item is the product.
  IProduct* rung = item->GetProduct();
  return rung ? rung : item;
}

}  // namespace game
