/*
 * Fills one calendar day from the values it is handed; the text, toggles and presentor are
 * optional, and a part left unset is skipped. The view decides nothing itself: earned and
 * collectable come from the caller.
 */
#include "game/ui/views/DailyRewardView.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/TextFormat.h"
#include "game/ui/economic/RewardPresentor.h"

namespace game {

SE_CLASS(DailyRewardView, engine::Component);

void DailyRewardView::DeclareFields(engine::FieldList<DailyRewardView>& fields) {
  fields.Add("_dayText", &DailyRewardView::_dayText)
      .Add("_dayTextFormat", &DailyRewardView::_dayTextFormat)
      .Add("_earnedToggle", &DailyRewardView::_earnedToggle)
      .Add("_collectableToggle", &DailyRewardView::_collectableToggle)
      .Add("_rewardPresentor", &DailyRewardView::_rewardPresentor);
}

void DailyRewardView::UpdateView(IReward* reward, std::size_t dayIndex, bool earned, bool collectable) {
  // With the default format, dayIndex 2 shows "day 3".
  if (engine::Text* text = _dayText.Get()) text->SetText(FormatWith(_dayTextFormat, std::to_string(dayIndex + 1)));
  if (engine::GameObject* tick = _earnedToggle.Get()) tick->SetActive(earned);
  if (engine::GameObject* mark = _collectableToggle.Get()) mark->SetActive(collectable);
  if (RewardPresentor* presentor = _rewardPresentor.Get()) presentor->UpdateView(reward);
  // Kept apart from the tick, so IsEarned answers even when no toggle is set.
  _isEarned = earned;
}

}  // namespace game
