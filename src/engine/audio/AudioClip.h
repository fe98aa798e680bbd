#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

/// Decoded sound: 16-bit samples, mono or stereo (interleaved left, right).
/// Clips are immutable once made; sources hold them by handle, so a source
/// whose clip is destroyed has none.
class AudioClip final : public Asset {
 public:
  /// Throws std::invalid_argument unless there are 1 or 2 channels, a
  /// positive rate and at least one whole frame of samples.
  AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples);
  /// The same for samples still being decoded: `decoding` gives them (at least one whole frame),
  /// and the clip waits for them when they are first asked for.
  AudioClip(std::string name, int channels, int sampleRate, std::future<std::vector<std::int16_t>> decoding);

  /// Reads a WAV (PCM, 8 or 16 bit) or Ogg Vorbis file, told apart by its
  /// content; the clip is named after the file's stem. Throws ContentError
  /// naming the file when it cannot be read or decoded. An Ogg file's samples decode on another
  /// thread after its first frame was checked here, so that loading goes on meanwhile.
  static std::unique_ptr<AudioClip> Load(const std::filesystem::path& path);
  /// The same for file content already in memory; `file` names it in errors.
  static std::unique_ptr<AudioClip> Decode(std::string name, std::span<const unsigned char> bytes,
                                           const std::string& file);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  /// Frames: samples per channel.
  std::size_t FrameCount() const { return Decoded().size() / static_cast<std::size_t>(_channels); }
  /// Seconds at pitch 1.
  double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }
  std::span<const std::int16_t> Samples() const { return Decoded(); }

 private:
  // Checks what the constructors are given.
  void CheckFormat() const;
  const std::vector<std::int16_t>& Decoded() const;

  int _channels;
  int _sampleRate;
  mutable std::future<std::vector<std::int16_t>> _decoding;  // until first asked for
  mutable std::vector<std::int16_t> _samples;
};

}  // namespace engine
