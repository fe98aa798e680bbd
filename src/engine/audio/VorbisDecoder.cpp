#include <climits>
#include <memory>

#include <fmt/format.h>

// Debian's libstb carries the decoder itself; this is only its interface.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/audio/AudioDecoding.h"
#include "engine/content/ContentError.h"

namespace engine::audio_decoding {
namespace {

struct CloseVorbis {
  void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

using Vorbis = std::unique_ptr<stb_vorbis, CloseVorbis>;

// The open stream and its format, checked; throws naming `file` for a stream that cannot be played.
Vorbis OpenVorbis(std::span<const unsigned char> bytes, const std::string& file, Pcm& format) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw ContentError(file, "", "Ogg file is too large");
  int error = 0;
  Vorbis vorbis(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
  if (!vorbis) {
    throw ContentError(file, "", fmt::format("is not a readable Ogg Vorbis stream (decoder error {})", error));
  }
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
  if (info.channels != 1 && info.channels != 2) {
    throw ContentError(file, "", fmt::format("Ogg Vorbis has {} channels; only mono and stereo are played",
                                             info.channels));
  }
  format = Pcm{info.channels, static_cast<int>(info.sample_rate), {}};
  return vorbis;
}

// Appends the stream's samples to `pcm`, `maxFrames` decoder frames at most; stops at the first
// frame that gives none.
void DecodeFrames(stb_vorbis* vorbis, Pcm& pcm, long long maxFrames) {
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  std::vector<short> frame(static_cast<std::size_t>(info.max_frame_size) * static_cast<std::size_t>(info.channels));
  for (long long decoded = 0; decoded < maxFrames; ++decoded) {
    const int frames =
        stb_vorbis_get_frame_short_interleaved(vorbis, info.channels, frame.data(), static_cast<int>(frame.size()));
    if (frames <= 0) break;
    pcm.samples.insert(pcm.samples.end(), frame.begin(), frame.begin() + frames * info.channels);
  }
}

}  // namespace

bool LooksLikeOgg(std::span<const unsigned char> bytes) {
  return bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
}

Pcm DecodeVorbis(std::span<const unsigned char> bytes, const std::string& file) {
  Pcm pcm;
  Vorbis vorbis = OpenVorbis(bytes, file, pcm);
  // The length comes from the last page and may be missing (0) in a cut file,
  // so decoding runs frame by frame until the stream ends.
  pcm.samples.reserve(static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(vorbis.get())) *
                      static_cast<std::size_t>(pcm.channels));
  DecodeFrames(vorbis.get(), pcm, LLONG_MAX);
  return pcm;
}

Pcm DecodeVorbisHead(std::span<const unsigned char> bytes, const std::string& file) {
  Pcm pcm;
  Vorbis vorbis = OpenVorbis(bytes, file, pcm);
  DecodeFrames(vorbis.get(), pcm, 1);
  return pcm;
}

}  // namespace engine::audio_decoding
