#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/economy/ShopItem.h"

namespace game {

/// A shop item with the name, description and picture the shop screen shows.
class VisualShopItem final : public ShopItem {
 public:
  static void DeclareFields(engine::FieldList<VisualShopItem>& fields);

  const std::string& Name() const { return _name; }
  const std::string& Description() const { return _description; }
  const engine::Sprite& Image() const { return _image; }
  void SetImage(const engine::Sprite& image) { _image = image; }

 private:
  std::string _name;
  std::string _description;
  engine::Sprite _image;
};

}  // namespace game
