#include "game/ui/shop/ShopPanel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/VisualShopItem.h"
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
    if (view && item) view->UpdateView(*item);
  }
}

void ShopPanel::LayOut() {
  const int columns = std::max(_columns, 1);
  const int count = static_cast<int>(_items.size());
  const int rows = std::max((count + columns - 1) / columns, 1);
  for (int i = 0; i < count; ++i) {
    ShopItemUI* view = _items[static_cast<std::size_t>(i)].Get();
    engine::RectTransform* cell = view ? view->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!cell) continue;
    const float column = static_cast<float>(i % columns);
    const float row = static_cast<float>(i / columns);
    const glm::vec2 size{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
    cell->SetAnchors({column * size.x, 1.0f - (row + 1.0f) * size.y}, {(column + 1.0f) * size.x, 1.0f - row * size.y});
    cell->SetPivot({0.5f, 0.5f});
    cell->SetAnchoredPosition({0.0f, 0.0f});
    cell->SetSizeDelta(-_spacing);
  }
}

}  // namespace game
