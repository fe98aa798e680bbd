/*
 * Handles the three choices of the terms dialog. Accept alone saves something and closes the
 * popup; opening the terms leaves it up, so the player can still decide afterwards.
 */
#include "game/ui/popups/LicensePopup.h"

#include "engine/content/ClassRegistry.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/persistence/SaveSystem.h"

namespace game {

SE_CLASS(LicensePopup, Popup);

void LicensePopup::DeclareFields(engine::FieldList<LicensePopup>& fields) {
  fields.Add("URL", &LicensePopup::URL)
      .Method("OpenURL", &LicensePopup::OpenURL)
      .Method("Accept", &LicensePopup::Accept)
      .Method("Exit", &LicensePopup::Exit);
}

void LicensePopup::OpenURL() {
  SoundPlayer::PlaySoundFx("Click");
  world()->Service<engine::Application>().OpenURL(URL);
}

void LicensePopup::Accept() {
  SoundPlayer::PlaySoundFx("Click");
  // Saved before Close, so listeners of Closed already run after the consent is written.
  SaveSystem::Save(AcceptKey, 1);
  Close();
}

void LicensePopup::Exit() { world()->Service<engine::Application>().Quit(); }

}  // namespace game
