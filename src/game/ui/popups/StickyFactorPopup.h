#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Color.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/meta/daily/DailyReward.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class DailyRewardView;

/// The daily reward's calendar: one card per day, the collected ones ticked, the one to collect
/// highlighted, the time left until the next, and one button that collects while a reward
/// waits and closes the popup otherwise. Background taps are ignored, so a waiting reward is
/// collected before the popup goes.
class StickyFactorPopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<StickyFactorPopup>& fields);

  /// The button: collects when a reward can be collected, else closes.
  void CollectButton();
  void EarnReward();
  void UpdateViews();
  void UpdateButton();

  DailyReward& Daily() { return *_daily; }
  const std::vector<engine::Handle<DailyRewardView>>& Views() const { return _dailyRewardViews; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  // Once a real second: the time left, and the next reward once the period is over.
  void Tick();
  void UpdateTimeLeft();

  std::vector<engine::Handle<DailyRewardView>> _dailyRewardViews;
  engine::Handle<engine::Text> _collectText;
  engine::Handle<engine::UiImage> _collectTextBg;
  engine::Color _canCollectColor{1.0f, 0.85f, 0.0f, 1.0f};
  engine::Color _collectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  std::string _canCollectText = "collect!";
  std::string _collectedText = "close";
  engine::Handle<engine::Text> _timeLeftText;
  std::string _timeLeftFormat = "next in {0}";
  std::optional<DailyReward> _daily;
  engine::RoutineHandle _ticker;
  bool _hasStarted = false;
};

}  // namespace game
