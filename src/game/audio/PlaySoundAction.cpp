/*
 * Asks SoundPlayer for one sound effect, named by an authored field, each time the action fires.
 */
#include "game/audio/PlaySoundAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/audio/SoundPlayer.h"

namespace game {

SE_CLASS(PlaySoundAction, ActionBase);

void PlaySoundAction::DeclareFields(engine::FieldList<PlaySoundAction>& fields) {
  fields.Add("_clipName", &PlaySoundAction::_clipName);
}

void PlaySoundAction::Fire() { SoundPlayer::PlaySoundFx(_clipName); }

}  // namespace game
