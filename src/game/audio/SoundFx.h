#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// A short-lived sound object, copied from the SoundSystem's template for each
/// play. A one-shot destroys its object 0.1 s (scaled time) after its clip has
/// ended; a loop lives until stopped. While it exists it is muted whenever the
/// stored "SoundState" is 0 (re-read on SoundPlayer::UpdateSound).
class SoundFx final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SoundFx>& fields);

  /// Plays `clip` once at `volume`, not looping. Nothing happens without a clip.
  void Play(const engine::AudioClip* clip, float volume);
  /// Plays `clip` once with the source's own volume and loop settings.
  void Play(const engine::AudioClip* clip);
  void PlayLoop(const engine::AudioClip* clip, float volume);
  void StopLoop();
  void KillSoundFx();

  bool IsPlaying() const;
  /// `clip` is the one this object holds, and it is playing.
  bool IsPlaying(const engine::AudioClip* clip) const;

 protected:
  void Awake() override;

 private:
  void PlayOnce(const engine::AudioClip* clip);
  void UpdateSound();

  engine::Handle<engine::AudioSource> audioSource;  // authored
  EventDisposal _disposal;
};

}  // namespace game
