#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays through the default output device with OpenAL Soft. Voices are
/// plain (non-positional) sources; each clip is uploaded once, into a buffer
/// kept until the clip is gone and no voice holds it.
class OpenAlAudioBackend final : public AudioBackend {
 public:
  /// Opens the default device; null, with the reason in `whyNot`, when it cannot.
  static std::unique_ptr<OpenAlAudioBackend> Open(std::string& whyNot);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  Voice CreateVoice() override;
  void DestroyVoice(Voice voice) override;
  std::size_t VoiceCount() const override;

  void SetClip(Voice voice, const AudioClip* clip) override;
  void Configure(Voice voice, const VoiceSettings& settings) override;
  void Play(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  double Time(Voice voice) const override;

  void SetListenerGain(float gain) override;
  void Advance(double) override {}

 private:
  struct Impl;
  explicit OpenAlAudioBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
