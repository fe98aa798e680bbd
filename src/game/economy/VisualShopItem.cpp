/*
 * Adds authored name and description to a shop item; the picture is not an authored field and
 * comes through SetImage.
 */
#include "game/economy/VisualShopItem.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(VisualShopItem, ShopItem);

void VisualShopItem::DeclareFields(engine::FieldList<VisualShopItem>& fields) {
  fields.Add("Name", &VisualShopItem::_name).Add("Description", &VisualShopItem::_description);
}

}  // namespace game
