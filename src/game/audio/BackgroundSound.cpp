/*
 * Drives one authored audio source as the scene's music. Awake records the latest instance,
 * subscribes to the music notification and applies the stored mute state; SetBackground picks a
 * clip and starts it. Muting and starting are independent, so music started while muted runs
 * silently until an update finds the switch no longer off.
 */
#include "game/audio/BackgroundSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Object.h"
#include "game/audio/SoundContainer.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/StoredSwitch.h"

namespace game {
namespace {

constexpr const char* kMusicStateKey = "MusicState";
constexpr const char* kMusicSoundName = "BackgroundMusic";

engine::Handle<BackgroundSound>& LastCreatedSound() {
  static engine::Handle<BackgroundSound> instance;
  return instance;
}

}  // namespace

SE_CLASS(BackgroundSound, engine::Component);

BackgroundSound* BackgroundSound::Instance() {
  return LastCreatedSound().Get();
}

void BackgroundSound::DeclareFields(engine::FieldList<BackgroundSound>& fields) {
  fields.Add("src", &BackgroundSound::src);
}

void BackgroundSound::Awake() {
  LastCreatedSound() = this;
  AddTo(SoundPlayer::UpdateMusic.Add(this, &BackgroundSound::UpdateMusic), _disposal);
  // The notification only tells of later updates, so the stored state is read once here.
  UpdateMusic();
}

void BackgroundSound::UpdateMusic() {
  if (src) src->SetMute(StoredSwitch::IsOff(kMusicStateKey));
}

void BackgroundSound::SetBackground() {
  if (!src) return;
  const SoundContainer* container = SoundPlayer::getContainer(kMusicSoundName);
  if (!container) return;
  const engine::AudioClip* clip = container->RandomClip();
  if (!clip) return;
  src->SetClip(clip);
  src->SetVolume(container->Volume);
  src->Play();
}

}  // namespace game
