/*
 * Links a toggle to the saved sound setting once, on Awake; an object without a toggle is left
 * alone.
 */
#include "game/ui/SoundSwitch.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundSystem.h"

namespace game {

SE_CLASS(SoundSwitch, engine::Component);

void SoundSwitch::DeclareFields(engine::FieldList<SoundSwitch>&) {}

void SoundSwitch::Awake() {
  auto* toggle = gameObject().GetComponent<engine::Toggle>();
  if (!toggle) return;
  // Set before the listener is added, so showing the saved state does not save it again.
  toggle->SetIsOn(SoundSystem::SoundEnabledPersistent());
  toggle->OnValueChanged().Add([](bool on) { SoundPlayer::SetSoundEnabled(on); });
}

}  // namespace game
