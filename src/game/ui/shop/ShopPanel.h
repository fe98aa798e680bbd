#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace game {

class ShopItemUI;
class VisualShopItem;

/// The upgrade shop: one card per item, laid out in a grid over its container, every card
/// refreshed after any purchase.
class ShopPanel final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<ShopPanel>& fields);

  /// Card i shows item i.
  void UpdateAllItems();
  /// The cards, in the order of the items.
  const std::vector<engine::Handle<ShopItemUI>>& Items() const { return _items; }

 protected:
  void Start() override;

 private:
  // Fills the container row by row with equal cells, `_spacing` apart.
  void LayOut();

  engine::Handle<engine::RectTransform> _upgradesParent;
  engine::Handle<const engine::Template> _itemTemplate;
  std::vector<engine::Handle<VisualShopItem>> ShopItems;
  int _columns = 2;
  glm::vec2 _spacing{20.0f, 20.0f};
  std::vector<engine::Handle<ShopItemUI>> _items;
};

}  // namespace game
