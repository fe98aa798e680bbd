#include "game/ui/shop/UnlockableShopItemUI.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/ShopItem.h"

namespace game {

SE_CLASS(UnlockableShopItemUI, engine::Component);

void UnlockableShopItemUI::DeclareFields(engine::FieldList<UnlockableShopItemUI>& fields) {
  fields.AddRequired("AttachedItem", &UnlockableShopItemUI::_attachedItem);
}

void UnlockableShopItemUI::Start() {
  if (ShopItem* item = _attachedItem.Get()) _product = item->GetProduct();
}

}  // namespace game
