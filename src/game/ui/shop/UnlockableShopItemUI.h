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
  /// The item's product when this started; null before, and once the item is gone.
  IProduct* Product() const { return _attachedItem ? _product : nullptr; }

 protected:
  void Start() override;

 private:
  engine::Handle<ShopItem> _attachedItem;
  // Owned by the item: read only while the item's handle holds.
  IProduct* _product = nullptr;
};

}  // namespace game
