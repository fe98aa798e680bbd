/*
 * Drives one copied sound object through its audio source, either once or as a loop. A one-shot
 * schedules its own destruction as it starts, while a loop stays until StopLoop destroys it.
 * Muting is separate from playing: the stored state is read on waking and again on the UpdateSound
 * event.
 */
#include "game/audio/SoundFx.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/StoredSwitch.h"

namespace game {
namespace {

constexpr const char* kSoundStateKey = "SoundState";
// Keeps the object a little past the clip's end, so the tail is never cut.
constexpr double kKillDelayAfterClip = 0.1;

}  // namespace

SE_CLASS(SoundFx, engine::Component);

void SoundFx::DeclareFields(engine::FieldList<SoundFx>& fields) {
  fields.Add("audioSource", &SoundFx::audioSource);
}

void SoundFx::Awake() {
  AddTo(SoundPlayer::UpdateSound.Add(this, &SoundFx::UpdateSound), _disposal);
  // Applied at once, because the event only tells of later updates.
  UpdateSound();
}

void SoundFx::UpdateSound() {
  if (audioSource) audioSource->SetMute(StoredSwitch::IsOff(kSoundStateKey));
}

void SoundFx::Play(const engine::AudioClip* clip, float volume) {
  if (!clip || !audioSource) return;
  audioSource->SetVolume(volume);
  audioSource->SetLoop(false);
  PlayOnce(clip);
}

void SoundFx::Play(const engine::AudioClip* clip) {
  if (!clip || !audioSource) return;
  PlayOnce(clip);
}

void SoundFx::PlayOnce(const engine::AudioClip* clip) {
  audioSource->SetClip(clip);
  audioSource->Play();
  // Counted from the start of play: a clip of 2 s has its object destroyed after 2.1 s.
  world()->Destroy(gameObject(), clip->Length() + kKillDelayAfterClip);
}

void SoundFx::PlayLoop(const engine::AudioClip* clip, float volume) {
  if (!clip || !audioSource) return;
  audioSource->SetClip(clip);
  audioSource->SetVolume(volume);
  audioSource->SetLoop(true);
  audioSource->Play();
}

void SoundFx::StopLoop() {
  KillSoundFx();
}

void SoundFx::KillSoundFx() {
  world()->Destroy(gameObject());
}

bool SoundFx::IsPlaying() const {
  return audioSource && audioSource->IsPlaying();
}

bool SoundFx::IsPlaying(const engine::AudioClip* clip) const {
  // Compares pointers, so a different clip with the same name doesn't match.
  return IsPlaying() && audioSource->Clip() == clip;
}

}  // namespace game
