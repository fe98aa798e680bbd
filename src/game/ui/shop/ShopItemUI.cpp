/*
 * Fills an upgrade card from its item and handles the buy button. UpdateView remembers the item it
 * drew, and the button buys for that same item, redraws the card and then notifies listeners so
 * that other cards can follow.
 */
#include "game/ui/shop/ShopItemUI.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ShopHandler.h"
#include "game/economy/VisualShopItem.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UiElement.h"
#include "game/ui/economic/PriceVisualizerBase.h"
#include "game/ui/effects/GrayscaleEffectApplier.h"

namespace game {
namespace {

// Leaves out a text that content did not assign, so a card may go without any of them.
void SetText(const engine::Handle<engine::Text>& handle, std::string text) {
  if (engine::Text* target = handle.Get()) target->SetText(std::move(text));
}

}  // namespace

SE_CLASS(ShopItemUI, engine::Component);

void ShopItemUI::DeclareFields(engine::FieldList<ShopItemUI>& fields) {
  fields.AddRequired("PriceVisualizar", &ShopItemUI::PriceVisualizar)
      .Add("LockerBehaviour", &ShopItemUI::LockerBehaviour)
      .Add("MaxBuy", &ShopItemUI::MaxBuy)
      .Add("_nameText", &ShopItemUI::_nameText)
      .Add("_descriptionText", &ShopItemUI::_descriptionText)
      .Add("_icon", &ShopItemUI::_icon)
      .Add("_levelText", &ShopItemUI::_levelText)
      .Add("_levelTextFormat", &ShopItemUI::_levelTextFormat)
      .Add("_currentItem", &ShopItemUI::_currentItem)
      .Method("ClickToUpgradeButton", &ShopItemUI::ClickToUpgradeButton);
}

void ShopItemUI::UpdateView(VisualShopItem& item) {
  _currentItem = &item;
  const bool canBuy = item.CanBuy();
  if (GrayscaleEffectApplier* locker = LockerBehaviour.Get()) locker->SetActive(!canBuy);
  SetText(_nameText, item.Name());
  SetText(_descriptionText, item.Description());
  if (engine::UiImage* icon = _icon.Get()) icon->SetSprite(item.Image());
  const int level = item.CurrentUpgradeIndex();
  // The index counts from 0 and the label from 1: index 2 fills the format with 3.
  SetText(_levelText, FormatWith(_levelTextFormat, std::to_string(level + 1)));

  PriceVisualizerBase& price = *PriceVisualizar.Get();
  const int ladder = static_cast<int>(item.Upgrades().size());
  // With a ladder of 5, index 4 is the top and index 3 still offers rung 4. The size is made
  // signed first, so an empty ladder gives -1 and counts as topped out, and LadderProduct is not
  // asked for a rung past the end.
  const bool atTop = level >= ladder - 1;
  if (UiElement* maxBuy = MaxBuy.Get()) maxBuy->SetActive(atTop);
  price.SetActive(!atTop);
  if (!atTop) price.Show(item.LadderProduct(level + 1)->Price(), canBuy);
}

void ShopItemUI::ClickToUpgradeButton() {
  VisualShopItem* item = _currentItem.Get();
  if (!item || !ShopHandler::TryBuy(*item, *world())) return;
  UpdateView(*item);
  _updatedCallback.Invoke();
}

}  // namespace game
