/*
 * Simulates playback without a device: Advance moves the playing voices along, and the other
 * methods switch their state. A voice is an index into _voices; destroyed ones wait in _free and
 * are reused, last freed first.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

AudioBackend::Voice SilentAudioBackend::CreateVoice() {
  if (!_free.empty()) {
    const Voice voice = _free.back();
    _free.pop_back();
    _voices[voice] = SilentVoice{};
    return voice;
  }
  _voices.emplace_back();
  return static_cast<Voice>(_voices.size() - 1);
}

void SilentAudioBackend::DestroyVoice(Voice voice) {
  _voices[voice] = SilentVoice{};
  _free.push_back(voice);
}

void SilentAudioBackend::SetClip(Voice voice, const AudioClip* clip) {
  Stop(voice);
  _voices[voice].length = clip ? clip->Length() : 0.0;
}

void SilentAudioBackend::Play(Voice voice) {
  SilentVoice& v = _voices[voice];
  v.position = 0;
  // Refusing a zero length also keeps Advance from calling fmod with a zero divisor.
  v.state = v.length > 0 ? State::Playing : State::Stopped;
}

void SilentAudioBackend::Pause(Voice voice) {
  if (_voices[voice].state == State::Playing) _voices[voice].state = State::Paused;
}

void SilentAudioBackend::Resume(Voice voice) {
  if (_voices[voice].state == State::Paused) _voices[voice].state = State::Playing;
}

void SilentAudioBackend::Stop(Voice voice) {
  _voices[voice].state = State::Stopped;
  _voices[voice].position = 0;
}

void SilentAudioBackend::Advance(double realSeconds) {
  for (SilentVoice& v : _voices) {
    if (v.state != State::Playing) continue;
    v.position += realSeconds * v.settings.pitch;
    if (v.position < v.length) continue;
    if (v.settings.loop) {
      // A 2 s clip at 1.9 s with pitch 1.5 reaches 2.05 after 0.1 s and wraps to 0.05. fmod also
      // copes with a step spanning several loops.
      v.position = std::fmod(v.position, v.length);
    } else {
      v.state = State::Stopped;
      v.position = 0;
    }
  }
}

}  // namespace engine
