/*
 * Ties a Toggle on the same object to the stored sound setting: the toggle takes its state from
 * the setting on Awake and passes later changes to SoundPlayer.
 */
#include "app/demo/SoundSwitch.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundSystem.h"

namespace app {

SE_CLASS(SoundSwitch, engine::Component);

void SoundSwitch::DeclareFields(engine::FieldList<SoundSwitch>&) {}

void SoundSwitch::Awake() {
  auto* toggle = gameObject().GetComponent<engine::Toggle>();
  if (!toggle) return;
  // Set before the listener is added, so showing the stored value does not call SetSoundEnabled.
  toggle->SetIsOn(game::SoundSystem::SoundEnabledPersistent());
  toggle->OnValueChanged().Add([](bool on) { game::SoundPlayer::SetSoundEnabled(on); });
}

}  // namespace app
