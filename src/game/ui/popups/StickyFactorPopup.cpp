#include "game/ui/popups/StickyFactorPopup.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/audio/SoundPlayer.h"
#include "game/ui/TextFormat.h"
#include "game/ui/views/DailyRewardView.h"

namespace game {
namespace {

// "23:59:59": whole seconds, rounded up so that 0 shows only when the wait is over.
std::string Clock(std::chrono::milliseconds left) {
  const auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

SE_CLASS(StickyFactorPopup, Popup);

void StickyFactorPopup::DeclareFields(engine::FieldList<StickyFactorPopup>& fields) {
  fields.Add("_dailyRewardViews", &StickyFactorPopup::_dailyRewardViews)
      .Add("_collectText", &StickyFactorPopup::_collectText)
      .Add("_collectTextBg", &StickyFactorPopup::_collectTextBg)
      .Add("_canCollectColor", &StickyFactorPopup::_canCollectColor)
      .Add("_collectedColor", &StickyFactorPopup::_collectedColor)
      .Add("_canCollectText", &StickyFactorPopup::_canCollectText)
      .Add("_collectedText", &StickyFactorPopup::_collectedText)
      .Add("_timeLeftText", &StickyFactorPopup::_timeLeftText)
      .Add("_timeLeftFormat", &StickyFactorPopup::_timeLeftFormat)
      .Method("CollectButton", &StickyFactorPopup::CollectButton);
}

void StickyFactorPopup::OnAwake() { _daily.emplace(world()->Service<engine::WallClock>()); }

void StickyFactorPopup::OnStart() {
  _hasStarted = true;
  _daily->RequestToResetBlocker();
  UpdateViews();
}

void StickyFactorPopup::OnEnable() {
  // The first enable comes while the popup is still being built; its first frame covers it.
  if (_hasStarted) {
    _daily->RequestToResetBlocker();
    UpdateViews();
  }
  StopRoutine(_ticker);
  _ticker = StartRoutine(engine::Sequence().Wait(engine::Wait::RealSeconds(1.0)).Then([this] { Tick(); }).Forever());
}

void StickyFactorPopup::Tick() {
  // Another check (the start popup's badge) may have found the period over: show what is saved.
  _daily->RequestToResetBlocker();
  UpdateViews();
}

void StickyFactorPopup::CollectButton() {
  if (_daily->CanEarn()) {
    SoundPlayer::PlaySoundFx("Click");
    EarnReward();
  } else {
    Close();
  }
}

void StickyFactorPopup::EarnReward() {
  _daily->EarnReward();
  UpdateViews();
}

void StickyFactorPopup::UpdateViews() {
  const std::size_t collected = static_cast<std::size_t>(_daily->CollectedDays());
  const bool canEarn = _daily->CanEarn();
  const std::size_t today = _daily->DayToCollect();
  for (std::size_t i = 0; i < _dailyRewardViews.size(); ++i) {
    DailyRewardView* view = _dailyRewardViews[i].Get();
    if (!view) continue;
    // A card beyond the calendar has no day to show.
    const bool onCalendar = i < _daily->CalendarSize();
    view->gameObject().SetActive(onCalendar);
    if (!onCalendar) continue;
    // A finished calendar waiting for its next period shows every day ticked.
    const bool earned = canEarn ? i < today : i < collected;
    view->UpdateView(_daily->DayReward(i), i, earned, canEarn && i == today);
  }
  UpdateButton();
  UpdateTimeLeft();
}

void StickyFactorPopup::UpdateButton() {
  const bool canEarn = _daily->CanEarn();
  if (engine::Text* text = _collectText.Get()) text->SetText(canEarn ? _canCollectText : _collectedText);
  if (engine::UiImage* background = _collectTextBg.Get()) background->SetColor(canEarn ? _canCollectColor : _collectedColor);
}

void StickyFactorPopup::UpdateTimeLeft() {
  engine::Text* text = _timeLeftText.Get();
  if (!text) return;
  text->SetText(_daily->CanEarn() ? std::string() : FormatWith(_timeLeftFormat, Clock(_daily->RemainingTime())));
}

}  // namespace game
