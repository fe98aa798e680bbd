#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class AudioClip;

/// How one voice plays its clip.
struct VoiceSettings {
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

/// Where Audio's voices play: the output device or nowhere. A voice plays
/// one clip at a time; each enabled source owns one.
/// Backends read a clip only inside SetClip, so a clip destroyed later
/// never dangles inside them.
class AudioBackend {
 public:
  using Voice = std::uint32_t;

  virtual ~AudioBackend() = default;

  virtual Voice CreateVoice() = 0;
  virtual void DestroyVoice(Voice voice) = 0;
  virtual std::size_t VoiceCount() const = 0;

  /// Stops the voice and gives it `clip` (null: none).
  virtual void SetClip(Voice voice, const AudioClip* clip) = 0;
  virtual void Configure(Voice voice, const VoiceSettings& settings) = 0;
  /// From the start of the clip, whatever the voice was doing.
  virtual void Play(Voice voice) = 0;
  virtual void Pause(Voice voice) = 0;
  /// Continues a paused voice; nothing otherwise.
  virtual void Resume(Voice voice) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  /// Seconds into the clip.
  virtual double Time(Voice voice) const = 0;

  virtual void SetListenerGain(float gain) = 0;
  /// Once a frame, with the real seconds since the last call.
  virtual void Advance(double realSeconds) = 0;
};

}  // namespace engine
