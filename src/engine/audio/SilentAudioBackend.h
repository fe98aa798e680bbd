#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays nothing but keeps time as a device would: a voice plays for its
/// clip's length (scaled by pitch) in the real time the world measures,
/// loops wrap around, and Stop ends it. Used headless and when no device opens.
class SilentAudioBackend final : public AudioBackend {
 public:
  Voice CreateVoice() override;
  void DestroyVoice(Voice voice) override;
  std::size_t VoiceCount() const override { return _voices.size() - _free.size(); }

  void SetClip(Voice voice, const AudioClip* clip) override;
  void Configure(Voice voice, const VoiceSettings& settings) override { _voices[voice].settings = settings; }
  void Play(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override { return _voices[voice].state == State::Playing; }
  double Time(Voice voice) const override { return _voices[voice].position; }

  void SetListenerGain(float) override {}
  void Advance(double realSeconds) override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct SilentVoice {
    double length = 0;  // seconds; 0 without a clip
    VoiceSettings settings;
    State state = State::Stopped;
    double position = 0;
  };

  std::vector<SilentVoice> _voices;
  std::vector<Voice> _free;
};

}  // namespace engine
