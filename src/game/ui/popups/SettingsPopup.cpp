/*
 * Shows the sound and vibration settings on two toggles and changes them on a tap. A tap handler
 * writes the setting and does not fire the toggle itself; that is left to ShowSound and
 * ShowVibration, which listen to the settings' state events.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "engine/content/ClassRegistry.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundSystem.h"
#include "game/audio/VibrationSettings.h"
#include "game/core/actions/BoolAction.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(SettingsPopup, Popup);

void SettingsPopup::DeclareFields(engine::FieldList<SettingsPopup>& fields) {
  fields.Add("_soundToggle", &SettingsPopup::_soundToggle)
      .Add("_vibrationToggle", &SettingsPopup::_vibrationToggle)
      .Method("ToggleSound", &SettingsPopup::ToggleSound)
      .Method("ToggleVibration", &SettingsPopup::ToggleVibration)
      .Method("NextVisual", &SettingsPopup::NextVisual);
}

void SettingsPopup::OnAwake() {
  // Both subscriptions are kept in _disposal for OnDestroy to drop; otherwise the events, which
  // outlive the popup, would go on calling it.
  AddTo(SoundSystem::SoundStateUpdated.Add(this, &SettingsPopup::ShowSound), _disposal);
  AddTo(VibrationSettings::VibrationStateUpdated.Add(this, &SettingsPopup::ShowVibration), _disposal);
}

void SettingsPopup::OnStart() {
  // Shows the state as it is now; the subscriptions cover later changes.
  ShowSound(SoundSystem::SoundEnabledPersistent());
  ShowVibration(VibrationSettings::VibrationState());
}

void SettingsPopup::OnDestroy() { _disposal.Dispose(); }

void SettingsPopup::ShowSound(bool on) {
  if (_soundToggle) _soundToggle->Fire(on);
}

void SettingsPopup::ShowVibration(bool on) {
  if (_vibrationToggle) _vibrationToggle->Fire(on);
}

void SettingsPopup::ToggleSound() {
  // The new value is the opposite of the flag the toggle last fired, so it relies on OnStart
  // having shown the current state. Without a toggle the tap just clicks.
  if (_soundToggle) SoundPlayer::SetSoundEnabled(!_soundToggle->LastFlag());
  SoundPlayer::PlaySoundFx("Click");
}

void SettingsPopup::ToggleVibration() {
  if (_vibrationToggle) VibrationSettings::SetVibration(world()->Service<engine::Haptics>(), !_vibrationToggle->LastFlag());
  SoundPlayer::PlaySoundFx("Click");
}

void SettingsPopup::NextVisual() { VisualManager::NextVisual(); }

}  // namespace game
