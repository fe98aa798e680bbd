#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class GrayscaleEffectApplier;
class PriceVisualizerBase;
class UiElement;
class VisualShopItem;

/// One upgrade card of the shop: the item's name, level and the price of its next level, greyed
/// while that cannot be paid, and the top-level badge once the ladder is climbed.
class ShopItemUI final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<ShopItemUI>& fields);

  /// Raised after a purchase, since it changes what every other card can afford.
  const Notification<>& UpdatedCallback() const { return _updatedCallback; }

  void UpdateView(VisualShopItem& item);
  /// The card's button: buys the next level, if it can be paid.
  void ClickToUpgradeButton();

 private:
  engine::Handle<PriceVisualizerBase> PriceVisualizar;
  engine::Handle<GrayscaleEffectApplier> LockerBehaviour;
  engine::Handle<UiElement> MaxBuy;
  engine::Handle<engine::Text> _nameText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::UiImage> _icon;
  // The level the item is at, counted from 1.
  engine::Handle<engine::Text> _levelText;
  std::string _levelTextFormat = "LEVEL {0}";
  engine::Handle<VisualShopItem> _currentItem;
  Notification<> _updatedCallback;
};

}  // namespace game
