#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class PriceUI;
class ShopItem;
class ShopSelectionContext;
class UiElement;

/// A shop item's tile that can also be the chosen one among its neighbours: a locked item is
/// chosen (to look at), an unlocked one bought. Its marker shows the choice.
class SelectableShopItemUI final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SelectableShopItemUI>& fields);

  /// Bound to the tile's button.
  void Select();
  /// The price of the item's current ladder rung (or of the item itself when it has no
  /// ladder), or none while it is locked.
  void Refresh();

  ShopItem* Item() const { return _item.Get(); }
  UiElement* Selection() const { return _selection.Get(); }

 protected:
  void OnEnable() override;

 private:
  engine::Handle<ShopItem> _item;
  engine::Handle<ShopSelectionContext> _selectContext;
  engine::Handle<PriceUI> _priceVisualizer;
  engine::Handle<UiElement> _selection;
};

}  // namespace game
