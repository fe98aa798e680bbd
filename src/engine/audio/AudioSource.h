#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class Audio;
class AudioClip;

/// Plays a clip on its object, not positioned in space. While enabled it
/// holds a voice of the world's Audio; disabling it stops what it plays.
class AudioSource final : public Component {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 3.0f;

  static void DeclareFields(FieldList<AudioSource>& fields);

  const AudioClip* Clip() const { return _clip.Get(); }
  /// Stops what plays and takes `clip` (none once it is destroyed).
  void SetClip(const AudioClip* clip);
  float Volume() const { return _volume; }
  /// Clamped to 0..1.
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  /// Playback speed, clamped to kMinPitch..kMaxPitch.
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  bool Mute() const { return _mute; }
  /// Silences the source while it keeps playing.
  void SetMute(bool mute);

  /// Plays the clip from its start. Does nothing without a clip; refused
  /// with a warning unless the source is enabled on an active object.
  void Play();
  void Stop();
  /// Pauses and resumes where the clip is.
  void Pause();
  void UnPause();
  /// The clip is playing; false while paused.
  bool IsPlaying() const;
  /// Seconds into the clip.
  double Time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  VoiceSettings Settings() const;
  void ApplySettings();

  // Authored.
  Handle<const AudioClip> _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _mute = false;

  Audio* _audio = nullptr;  // while enabled
  AudioBackend::Voice _voice = 0;
};

}  // namespace engine
