#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class IProduct;
class ShopItem;

/// Holds the product a locked shop item offers, for views that show it.
class UnlockableShopItemUI final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<UnlockableShopItemUI>& fields);

  ShopItem* AttachedItem() const { return _attachedItem.Get(); }
  /// The product the item offers now; null once the item is gone.
  IProduct* Product() const;

 private:
  engine::Handle<ShopItem> _attachedItem;
};

}  // namespace game
