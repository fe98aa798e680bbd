#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/meta/quests/QuestData.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class QuestProgressBar;
class RewardPresentor;

/// One row of the quests popup: the quest's title, its progress and its reward, and the
/// claim on the reward button.
class QuestPresentor final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<QuestPresentor>& fields);

  void UpdateView(const QuestData& record);
  /// Claims the shown quest: a completed one pays its reward once and goes; anything else
  /// does nothing.
  void EarnRewardButton();

  const QuestData& Data() const { return _data; }

 private:
  engine::Handle<engine::Text> _headerText;
  engine::Handle<engine::UiImage> _icon;
  engine::Handle<QuestProgressBar> _progressBar;
  engine::Handle<RewardPresentor> pricePresentor;
  QuestData _data;
};

}  // namespace game
