/*
 * Switches the button between a price and a label for the skin index it is given. It keeps no
 * state of its own about the skin, so the caller must update it again after a purchase or a change
 * of the worn skin.
 */
#include "game/ui/skins/SkinSelectionButtonPresentor.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsConfig.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/ui/economic/PricePresentor.h"

namespace game {

SE_CLASS(SkinSelectionButtonPresentor, engine::Component);

void SkinSelectionButtonPresentor::DeclareFields(engine::FieldList<SkinSelectionButtonPresentor>& fields) {
  fields.AddRequired("_text", &SkinSelectionButtonPresentor::_text)
      .Add("_price", &SkinSelectionButtonPresentor::_price)
      .Add("_selectText", &SkinSelectionButtonPresentor::_selectText)
      .Add("_selectedText", &SkinSelectionButtonPresentor::_selectedText);
}

void SkinSelectionButtonPresentor::UpdateView(int skinIndex) {
  engine::Text& text = *_text.Get();
  PricePresentor* price = _price.Get();
  if (!SkinsManager::IsSkinOpen(skinIndex)) {
    // Clears a label left from an open skin, which would otherwise show together with the price.
    text.SetText({});
    if (price) {
      price->SetActive(true);
      const SkinData* skin = SkinsManager::Config().GetSkin(skinIndex);
      // An index without a skin passes on a null price.
      price->UpdateView(skin ? skin->ShopDefaultPrice() : nullptr);
    }
    return;
  }
  if (price) price->SetActive(false);
  text.SetText(skinIndex == SkinsManager::SelectedSkinIndex() ? _selectedText : _selectText);
}

}  // namespace game
