/*
 * Keeps a source's settings and mirrors them to a voice of the audio backend. The voice is held
 * from OnEnable to OnDisable, and a non-null _audio marks that span: setters store their value
 * first and forward it only then. What is set while disabled reaches the backend through OnEnable,
 * which sends the clip and all settings to the new voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A NaN from a broken tween or formula must not reach the device.
bool Finite(float value, const char* what, const AudioSource& source) {
  if (std::isfinite(value)) return true;
  spdlog::warn("audio source on '{}': {} {} ignored", source.Describe(), what, value);
  return false;
}

float ClampVolume(float volume) {
  return std::clamp(volume, 0.0f, 1.0f);
}

float ClampPitch(float pitch) {
  return std::clamp(pitch, AudioSource::kMinPitch, AudioSource::kMaxPitch);
}

}  // namespace

SE_CLASS(AudioSource, Component);

void AudioSource::DeclareFields(FieldList<AudioSource>& fields) {
  fields.Add("clip", &AudioSource::_clip)
      .Add("volume", &AudioSource::_volume)
      .Add("pitch", &AudioSource::_pitch)
      .Add("loop", &AudioSource::_loop)
      .Add("mute", &AudioSource::_mute);
}

void AudioSource::SetClip(const AudioClip* clip) {
  _clip = clip;
  if (_audio) _audio->Backend().SetClip(_voice, _clip.Get());
}

void AudioSource::SetVolume(float volume) {
  // Checked before clamping, since std::clamp hands a NaN back unchanged. Infinities are refused
  // too rather than clamped, and the old volume stays.
  if (!Finite(volume, "volume", *this)) return;
  _volume = ClampVolume(volume);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  if (!Finite(pitch, "pitch", *this)) return;
  _pitch = ClampPitch(pitch);
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplySettings();
}

void AudioSource::Play() {
  if (!_audio) {
    spdlog::warn("audio source on '{}' cannot play: it is not enabled on an active object", Describe());
    return;
  }
  _audio->Backend().Play(_voice);
}

void AudioSource::Stop() {
  if (_audio) _audio->Backend().Stop(_voice);
}

void AudioSource::Pause() {
  if (_audio) _audio->Backend().Pause(_voice);
}

void AudioSource::UnPause() {
  if (_audio) _audio->Backend().Resume(_voice);
}

bool AudioSource::IsPlaying() const {
  return _audio && _audio->Backend().IsPlaying(_voice);
}

double AudioSource::Time() const {
  return _audio ? _audio->Backend().Time(_voice) : 0.0;
}

void AudioSource::OnEnable() {
  // Authored values arrive without the setters' limits.
  _volume = ClampVolume(_volume);
  _pitch = ClampPitch(_pitch);
  _audio = &world()->Service<Audio>();
  AudioBackend& backend = _audio->Backend();
  _voice = backend.CreateVoice();
  backend.SetClip(_voice, _clip.Get());
  backend.Configure(_voice, Settings());
}

void AudioSource::OnDisable() {
  // Relies on an earlier OnEnable, as _audio is used unchecked. The voice goes back before _audio
  // is cleared; _voice then keeps a stale number, which the other methods don't use because they
  // test _audio first.
  _audio->Backend().DestroyVoice(_voice);
  _audio = nullptr;
}

VoiceSettings AudioSource::Settings() const {
  // Muting only zeroes the gain sent to the voice. _volume keeps its value, so unmuting restores
  // it.
  return {_mute ? 0.0f : _volume, _pitch, _loop};
}

void AudioSource::ApplySettings() {
  if (_audio) _audio->Backend().Configure(_voice, Settings());
}

}  // namespace engine
