#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// Builds WAV files and test signals, and measures what was decoded or recorded.
namespace audiotest {

struct Chunk {
  std::string id;
  std::vector<unsigned char> body;
};

inline void PutU16(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

inline void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// The 'fmt ' chunk; extensible carries the real tag in its sub-format, as
// OpenAL Soft writes it.
inline Chunk Format(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits, bool extensible = false) {
  Chunk chunk{"fmt ", {}};
  auto& b = chunk.body;
  const unsigned blockAlign = channels * bits / 8;
  PutU16(b, extensible ? 0xFFFE : tag);
  PutU16(b, channels);
  PutU32(b, rate);
  PutU32(b, rate * blockAlign);
  PutU16(b, blockAlign);
  PutU16(b, bits);
  if (extensible) {
    PutU16(b, 22);
    PutU16(b, bits);
    PutU32(b, channels == 2 ? 3 : 4);
    PutU16(b, tag);
    const unsigned char guidRest[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                      0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    b.insert(b.end(), std::begin(guidRest), std::end(guidRest));
  }
  return chunk;
}

inline Chunk Data16(const std::vector<std::int16_t>& samples) {
  Chunk chunk{"data", {}};
  for (std::int16_t s : samples) PutU16(chunk.body, static_cast<std::uint16_t>(s));
  return chunk;
}

// A RIFF WAVE file of these chunks, odd-sized ones padded as the format wants.
inline std::vector<unsigned char> Riff(const std::vector<Chunk>& chunks) {
  std::vector<unsigned char> body{'W', 'A', 'V', 'E'};
  for (const Chunk& c : chunks) {
    body.insert(body.end(), c.id.begin(), c.id.end());
    PutU32(body, static_cast<std::uint32_t>(c.body.size()));
    body.insert(body.end(), c.body.begin(), c.body.end());
    if (c.body.size() % 2 == 1) body.push_back(0);
  }
  std::vector<unsigned char> file{'R', 'I', 'F', 'F'};
  PutU32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// A mono sine of `level` (0..1 of full scale).
inline std::unique_ptr<engine::AudioClip> Tone(double hertz, double seconds, int rate, double level) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(level * 32767 * std::sin(2 * std::numbers::pi * hertz * i / rate));
  }
  return std::make_unique<engine::AudioClip>("tone", 1, rate, std::move(samples));
}

// Silence of exactly `seconds` (at 1000 frames a second).
inline std::unique_ptr<engine::AudioClip> ClipOfLength(double seconds) {
  return std::make_unique<engine::AudioClip>("clip", 1, 1000,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000)));
}

// Largest magnitude on one channel.
inline int Peak(const engine::AudioClip& clip, int channel) {
  int peak = 0;
  const auto samples = clip.Samples();
  for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += clip.Channels()) {
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  }
  return peak;
}

// Sign changes on one channel: twice the cycles of a pure tone.
inline int ZeroCrossings(const engine::AudioClip& clip, int channel) {
  int crossings = 0;
  const auto samples = clip.Samples();
  for (std::size_t i = channel + static_cast<std::size_t>(clip.Channels()); i < samples.size(); i += clip.Channels()) {
    if ((samples[i - clip.Channels()] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings;
}

}  // namespace audiotest
