#include "game/ui/popups/PausePopup.h"

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundPlayer.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(PausePopup, Popup);

void PausePopup::DeclareFields(engine::FieldList<PausePopup>& fields) {
  fields.Add("_coinsCountText", &PausePopup::_coinsCountText)
      .Method("Resume", &PausePopup::Resume)
      .Method("Home", &PausePopup::Home);
}

void PausePopup::OnAwake() {
  // Pause toggles: closed without Resume (from Home, or by its background), the game would
  // stay paused with no pause popup left to resume it.
  Callbacks().Closed.AddListener(*this, [this] {
    if (!_resumed) EventManager::Invoke(MainEnumEvent::Pause);
  });
}

void PausePopup::OnStart() { SoundPlayer::PlaySoundFx("Click"); }

// A second tap while the popup fades out would pause again or restart the fresh level.

void PausePopup::Resume() {
  if (IsClosed()) return;
  SoundPlayer::PlaySoundFx("Click");
  _resumed = true;
  EventManager::Invoke(MainEnumEvent::Pause);
  Close();
}

void PausePopup::Home() {
  if (IsClosed()) return;
  SoundPlayer::PlaySoundFx("Click");
  EventManager::Invoke(MainEnumEvent::Restart);
  Close();
}

}  // namespace game
