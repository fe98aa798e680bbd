#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Decoders behind AudioClip; they throw ContentError naming `file`.
namespace engine::audio_decoding {

struct Pcm {
  int channels = 0;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  // interleaved
};

bool LooksLikeWav(std::span<const unsigned char> bytes);
bool LooksLikeOgg(std::span<const unsigned char> bytes);

/// RIFF WAVE with integer PCM (plain or extensible), 8 or 16 bit, mono or stereo.
Pcm DecodeWav(std::span<const unsigned char> bytes, const std::string& file);
/// Ogg Vorbis, mono or stereo.
Pcm DecodeVorbis(std::span<const unsigned char> bytes, const std::string& file);
/// The stream's format and its first frame only: throws for a stream DecodeVorbis would refuse,
/// and its samples are empty only when DecodeVorbis would find none either.
Pcm DecodeVorbisHead(std::span<const unsigned char> bytes, const std::string& file);

}  // namespace engine::audio_decoding
