/*
 * Settles a won level. Initialize pays both rewards and holds the level advance; afterwards
 * NextLevel, by button or timer, or RestartLevel closes the popup and raises its event. Both check
 * IsClosed first, so whichever closes the popup shuts out the other.
 */
#include "game/ui/popups/WinPopup.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GlobalParameters.h"
#include "game/core/flow/LevelAdvance.h"

namespace game {

SE_CLASS(WinPopup, Popup);

void WinPopup::DeclareFields(engine::FieldList<WinPopup>& fields) {
  fields.Add("_needExitTime", &WinPopup::_needExitTime)
      .Add("_exitTime", &WinPopup::_exitTime)
      .Add("_cointsCount", &WinPopup::_cointsCount)
      .Add("DefaultReward", &WinPopup::DefaultReward)
      .Method("NextLevel", &WinPopup::NextLevel)
      .Method("RestartLevel", &WinPopup::RestartLevel);
}

// Call it once per popup, as each call pays both rewards.
void WinPopup::Initialize(const CurrencyReward& reward) {
  _reward = reward;
  // The fixed reward, not the earned one: the earned coins were counted on screen in play.
  if (_cointsCount) _cointsCount->SetText(std::to_string(DefaultReward.Count));
  if (_needExitTime) {
    // The handle is kept so that NextLevel can stop the wait when the player taps first.
    _exitTimer = StartRoutine(engine::Sequence()
                                  .Wait(engine::Wait::RealSeconds(_exitTime))
                                  .Then([this] { NextLevel(); }));
  }
  _reward.TakeReward();
  DefaultReward.TakeReward();
  LevelAdvance::Hold();
}

void WinPopup::NextLevel() {
  // A second tap while the popup fades out would skip a level.
  if (IsClosed()) return;
  StopRoutine(_exitTimer);
  _exitTimer = {};
  // Counted before the event is raised, so its listeners find the number already one higher.
  GlobalParameters::SetDoubleLevelNumber(GlobalParameters::DoubleLevelNumber() + 1);
  Close();
  EventManager::Invoke(MainEnumEvent::NextLevel);
}

void WinPopup::RestartLevel() {
  // Once NextLevel has closed the popup, a late tap here must not restart the level as well.
  if (IsClosed()) return;
  LevelAdvance::Drop();
  EventManager::Invoke(MainEnumEvent::Restart);
  Close();
}

}  // namespace game
