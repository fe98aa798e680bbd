/*
 * Turns a RIFF WAVE file in memory into interleaved 16-bit samples. DecodeWav walks the chunks
 * after the 12-byte header until it has both format and data, in either order, and skips other
 * chunks by their size. ReadFormat extracts the format fields, and CheckFormat refuses what the
 * sample loop cannot convert, so the loop relies on it having run. U16 and U32 do no bounds
 * checks; their callers must ensure the bytes exist.
 */
#include <cstring>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "engine/audio/AudioDecoding.h"
#include "engine/content/ContentError.h"

namespace engine::audio_decoding {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Little-endian whatever the host: the bytes 0x44 0xAC give 0xAC44, or 44100.
std::uint16_t U16(std::span<const unsigned char> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(std::span<const unsigned char> b, std::size_t at) {
  // Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more does not land
  // in an int's sign bit.
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool IdIs(std::span<const unsigned char> b, std::size_t at, std::string_view id) {
  // The size test comes first, so input too short for the id is a mismatch and is not read.
  return b.size() >= at + id.size() && std::memcmp(b.data() + at, id.data(), id.size()) == 0;
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bits = 0;
};

Format ReadFormat(std::span<const unsigned char> chunk, const std::string& file) {
  if (chunk.size() < 16) throw ContentError(file, "", "WAV 'fmt ' chunk is shorter than 16 bytes");
  Format format{U16(chunk, 0), U16(chunk, 2), U32(chunk, 4), U16(chunk, 12), U16(chunk, 14)};
  if (format.tag == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (chunk.size() < 26) throw ContentError(file, "", "WAV extensible 'fmt ' chunk is too short");
    format.tag = U16(chunk, 24);
  }
  return format;
}

void CheckFormat(const Format& format, const std::string& file) {
  if (format.tag != kFormatPcm) {
    throw ContentError(file, "", fmt::format("WAV format {} is not integer PCM", format.tag));
  }
  if (format.channels != 1 && format.channels != 2) {
    throw ContentError(file, "", fmt::format("WAV has {} channels; only mono and stereo are played", format.channels));
  }
  if (format.bits != 8 && format.bits != 16) {
    throw ContentError(file, "", fmt::format("WAV has {}-bit samples; only 8 and 16 bit are read", format.bits));
  }
  if (format.sampleRate == 0) throw ContentError(file, "", "WAV sample rate is 0");
  // 16-bit stereo needs 2 * 16 / 8 = 4 bytes per frame. With channels and bits already limited
  // above, a block size that passes is 1, 2 or 4, so DecodeWav can divide by it.
  if (format.blockAlign != format.channels * format.bits / 8) {
    throw ContentError(file, "", fmt::format("WAV block size {} does not match {} channels of {} bits",
                                             format.blockAlign, format.channels, format.bits));
  }
}

}  // namespace

bool LooksLikeWav(std::span<const unsigned char> bytes) {
  return IdIs(bytes, 0, "RIFF") && IdIs(bytes, 8, "WAVE");
}

Pcm DecodeWav(std::span<const unsigned char> bytes, const std::string& file) {
  if (!LooksLikeWav(bytes)) throw ContentError(file, "", "has no RIFF WAVE header");
  std::optional<Format> format;
  std::optional<std::span<const unsigned char>> data;
  // Stops as soon as both chunks are found, so damage after them goes unnoticed. If one kind
  // repeats before that, the last one counts.
  for (std::size_t at = 12; at + 8 <= bytes.size() && !(format && data);) {
    const std::uint32_t size = U32(bytes, at + 4);
    const std::size_t body = at + 8;
    // Compares with the bytes left instead of computing body + size, which could wrap where size_t
    // is 32 bits. The loop condition keeps body within the input, so the subtraction cannot
    // underflow.
    if (size > bytes.size() - body) {
      throw ContentError(file, "", fmt::format("WAV chunk '{}' at byte {} declares {} bytes but only {} follow",
                                               std::string_view(reinterpret_cast<const char*>(bytes.data() + at), 4),
                                               at, size, bytes.size() - body));
    }
    const auto chunk = bytes.subspan(body, size);
    if (IdIs(bytes, at, "fmt ")) {
      format = ReadFormat(chunk, file);
    } else if (IdIs(bytes, at, "data")) {
      data = chunk;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1U);
  }
  if (!format) throw ContentError(file, "", "WAV has no 'fmt ' chunk");
  if (!data) throw ContentError(file, "", "WAV has no 'data' chunk");
  CheckFormat(*format, file);

  // A trailing partial frame is dropped.
  const std::size_t frames = data->size() / format->blockAlign;
  Pcm pcm{format->channels, static_cast<int>(format->sampleRate), {}};
  // Ten data bytes of 16-bit stereo make 10 / 4 = 2 frames, so 4 samples.
  pcm.samples.resize(frames * format->channels);
  // For 8 bits, byte 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
    // 8-bit WAV samples are unsigned around 128; 16-bit ones signed little-endian.
    pcm.samples[i] = format->bits == 8 ? static_cast<std::int16_t>(((*data)[i] - 128) * 256)
                                        : static_cast<std::int16_t>(U16(*data, 2 * i));
  }
  return pcm;
}

}  // namespace engine::audio_decoding
