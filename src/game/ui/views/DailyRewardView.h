#pragma once

#include <cstddef>
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class IReward;
class RewardPresentor;

/// One day of the daily reward's calendar: "day 3", what it pays, a tick once collected and a
/// highlight on the day that can be collected now.
class DailyRewardView final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DailyRewardView>& fields);

  /// `dayIndex` counts from 0; the text shows it from 1.
  void UpdateView(IReward* reward, std::size_t dayIndex, bool earned, bool collectable);
  bool IsEarned() const { return _isEarned; }

 private:
  engine::Handle<engine::Text> _dayText;
  std::string _dayTextFormat = "day {0}";
  engine::Handle<engine::GameObject> _earnedToggle;
  engine::Handle<engine::GameObject> _collectableToggle;
  engine::Handle<RewardPresentor> _rewardPresentor;
  bool _isEarned = false;
};

}  // namespace game
