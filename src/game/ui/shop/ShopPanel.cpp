/*
 * Builds one card per entry of ShopItems at start, then fills and refreshes them all together.
 * Each card's purchase notification leads back to UpdateAllItems. Cards and items are paired by
 * position alone, so _items and ShopItems must keep the same length and order after Start.
 */
#include "game/ui/shop/ShopPanel.h"

#include <stdexcept>
#include <vector>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/VisualShopItem.h"
#include "game/ui/GridLayout.h"
#include "game/ui/shop/ShopItemUI.h"

namespace game {

SE_CLASS(ShopPanel, engine::Component);

void ShopPanel::DeclareFields(engine::FieldList<ShopPanel>& fields) {
  fields.AddRequired("_upgradesParent", &ShopPanel::_upgradesParent)
      .AddRequired("_itemTemplate", &ShopPanel::_itemTemplate)
      .Add("ShopItems", &ShopPanel::ShopItems)
      .Add("_columns", &ShopPanel::_columns)
      .Add("_spacing", &ShopPanel::_spacing);
}

void ShopPanel::Start() {
  const engine::Template& itemTemplate = *_itemTemplate.Get();
  // Checked before any card is made, so a wrong template fails with its name in the message, and
  // the cards below can use their ShopItemUI without a null check.
  if (!itemTemplate.Root().GetComponent<ShopItemUI>()) {
    throw std::logic_error(Describe() + ": the item template " + itemTemplate.Name() + " has no ShopItemUI on its root");
  }
  for (std::size_t i = 0; i < ShopItems.size(); ++i) {
    engine::GameObject& card = engine::Instantiate(itemTemplate, _upgradesParent->transform());
    ShopItemUI* view = card.GetComponent<ShopItemUI>();
    // No token kept: the pair ends with this panel.
    view->UpdatedCallback().Add(this, &ShopPanel::UpdateAllItems);
    _items.emplace_back(view);
  }
  LayOut();
  UpdateAllItems();
}

void ShopPanel::UpdateAllItems() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    ShopItemUI* view = _items[i].Get();
    VisualShopItem* item = ShopItems[i].Get();
    // An entry without an item still has its card, which keeps the pairs aligned but is not
    // filled.
    if (view && item) view->UpdateView(*item);
  }
}

void ShopPanel::LayOut() {
  std::vector<engine::RectTransform*> cells;
  for (const engine::Handle<ShopItemUI>& view : _items) {
    // A null cell stands in for a missing card, so the cells keep the cards' positions.
    cells.push_back(view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr);
  }
  LayOutGrid(cells, _columns, 0, _spacing);
}

}  // namespace game
