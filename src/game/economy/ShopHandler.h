#pragma once

namespace engine {
class World;
}

namespace game {

class ShopItem;

/// The shop's purchase step as the player feels it.
class ShopHandler {
 public:
  ShopHandler() = delete;

  /// Buys `item`; on success a short pulse and "Upgrade_Successful". False changes nothing.
  static bool TryBuy(ShopItem& item, engine::World& world);
};

}  // namespace game
