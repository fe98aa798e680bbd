/*
 * Fills one quest row from a record and claims that quest's reward. UpdateView keeps the record
 * and EarnRewardButton hands the same one to QuestManager, so a claim concerns the record last
 * passed in.
 */
#include "game/ui/quests/QuestPresentor.h"

#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/audio/SoundPlayer.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/quests/QuestManager.h"
#include "game/ui/economic/RewardPresentor.h"
#include "game/ui/quests/QuestProgressBar.h"

namespace game {

SE_CLASS(QuestPresentor, engine::Component);

void QuestPresentor::DeclareFields(engine::FieldList<QuestPresentor>& fields) {
  fields.Add("_headerText", &QuestPresentor::_headerText)
      .Add("_icon", &QuestPresentor::_icon)
      .Add("_progressBar", &QuestPresentor::_progressBar)
      .Add("pricePresentor", &QuestPresentor::pricePresentor)
      .Method("EarnRewardButton", &QuestPresentor::EarnRewardButton);
}

void QuestPresentor::UpdateView(const QuestData& record) {
  // Stored before the quest is checked: a record without one still becomes the row's data, while
  // the texts stay as they were.
  _data = record;
  Quest* quest = record.Scriptable();
  if (!quest) return;
  if (engine::Text* header = _headerText.Get()) header->SetText(quest->HeaderName);
  // Rounded down so that progress isn't overstated: 9.9 of 10 shows as 9 and doesn't count as
  // reached.
  if (QuestProgressBar* bar = _progressBar.Get()) bar->UpdateView(std::floor(record.Value()), std::floor(record.EndValue()));
  if (RewardPresentor* reward = pricePresentor.Get()) reward->UpdateView(quest->Reward.get());
}

void QuestPresentor::EarnRewardButton() {
  // The click sounds only when the claim succeeds.
  if (QuestManager::TakeReward(_data)) SoundPlayer::PlaySoundFx("Click");
}

}  // namespace game
