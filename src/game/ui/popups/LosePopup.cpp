/*
 * Restarts the level from a button or an optional timer, both through RestartLevel. Whichever
 * comes first raises Restart and shuts out the other.
 */
#include "game/ui/popups/LosePopup.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(LosePopup, Popup);

void LosePopup::DeclareFields(engine::FieldList<LosePopup>& fields) {
  fields.Add("_needExitTime", &LosePopup::_needExitTime)
      .Add("_exitTime", &LosePopup::_exitTime)
      .Method("RestartLevel", &LosePopup::RestartLevel);
}

void LosePopup::OnStart() {
  if (!_needExitTime) return;
  // The wait counts real time, 2 seconds unless content says otherwise, so a paused game does not
  // hold it up.
  _exitTimer = StartRoutine(engine::Sequence()
                                .Wait(engine::Wait::RealSeconds(_exitTime))
                                .Then([this] { RestartLevel(); }));
}

void LosePopup::RestartLevel() {
  // A second tap while the popup fades out would restart the fresh level again.
  if (IsClosed()) return;
  StopRoutine(_exitTimer);
  _exitTimer = {};
  EventManager::Invoke(MainEnumEvent::Restart);
  // Close sets the flag tested at the top, which is what makes a second call return early.
  Close();
}

}  // namespace game
