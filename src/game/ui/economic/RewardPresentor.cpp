/*
 * Fills a text and an icon from a reward, provided it is a CurrencyReward. UpdateView handles the
 * two separately, so a missing text, icon or currency leaves just its own part unchanged.
 */
#include "game/ui/economic/RewardPresentor.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyReward.h"
#include "game/ui/TextFormat.h"

namespace game {

SE_CLASS(RewardPresentor, engine::Component);

void RewardPresentor::DeclareFields(engine::FieldList<RewardPresentor>& fields) {
  fields.Add("_countText", &RewardPresentor::_countText)
      .Add("_currencyIcon", &RewardPresentor::_currencyIcon)
      .Add("_countTextFormat", &RewardPresentor::_countTextFormat);
}

void RewardPresentor::UpdateView(IReward* reward) {
  // A null reward ends here as well, since dynamic_cast of a null pointer gives null.
  const auto* currencyReward = dynamic_cast<const CurrencyReward*>(reward);
  if (!currencyReward) return;
  if (engine::Text* text = _countText.Get()) text->SetText(FormatWith(_countTextFormat, std::to_string(currencyReward->Count)));
  const Currency* currency = currencyReward->Currency.Get();
  if (engine::UiImage* icon = _currencyIcon.Get(); icon && currency) icon->SetSprite(currency->ShopIcon());
}

}  // namespace game
