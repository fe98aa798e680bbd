/*
 * Turns WAV and Ogg Vorbis files into 16-bit samples held by a clip. A clip either receives its
 * samples at once or holds a future for them, which Decoded collects on first use. Load picks
 * between the two ways, and errors in a file's format surface as ContentError with its path.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/audio/AudioDecoding.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"

namespace engine {
namespace {

// Sounds are assets by path: "sounds/Click" is sounds/Click.ogg (or .wav).
const bool kRegisteredLoaders = [] {
  // Runs for its side effect while static objects are initialised; the bool exists only to give
  // the lambda a place to run.
  auto load = [](const std::filesystem::path& file) -> std::unique_ptr<Asset> { return AudioClip::Load(file); };
  ResourceStore::RegisterFileLoader(".ogg", load);
  ResourceStore::RegisterFileLoader(".wav", load);
  return true;
}();

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<std::int16_t> samples)
    : _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {
  SetName(std::move(name));
  CheckFormat();
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate,
                     std::future<std::vector<std::int16_t>> decoding)
    : _channels(channels), _sampleRate(sampleRate), _decoding(std::move(decoding)) {
  SetName(std::move(name));
  // An empty future would otherwise look like a clip whose samples have already arrived.
  if (!_decoding.valid()) throw std::invalid_argument(fmt::format("audio clip '{}': no samples to wait for", Name()));
  CheckFormat();
}

void AudioClip::CheckFormat() const {
  if (_channels != 1 && _channels != 2) {
    throw std::invalid_argument(fmt::format("audio clip '{}': {} channels; only mono and stereo are played",
                                            Name(), _channels));
  }
  if (_sampleRate <= 0) {
    throw std::invalid_argument(fmt::format("audio clip '{}': sample rate {} is not positive", Name(), _sampleRate));
  }
  // A pending decode has no samples to count yet, so only channels and rate are checked. Otherwise
  // 3 stereo samples are refused, as 3 % 2 leaves half a frame; the channel check above also keeps
  // the divisor from being 0.
  if (_decoding.valid()) return;
  if (_samples.empty() || _samples.size() % static_cast<std::size_t>(_channels) != 0) {
    throw std::invalid_argument(fmt::format("audio clip '{}': {} samples do not make whole {}-channel frames",
                                            Name(), _samples.size(), _channels));
  }
}

const std::vector<std::int16_t>& AudioClip::Decoded() const {
  // Waits for the worker if it is still decoding, and rethrows what it threw. get() leaves the
  // future invalid, so later calls go straight to the stored samples.
  if (_decoding.valid()) _samples = _decoding.get();
  return _samples;
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path.string(), "", "cannot be opened");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ContentError(path.string(), "", "cannot be read");
#ifndef __EMSCRIPTEN__
  // The page has no threads to spare; elsewhere the music's tens of milliseconds of decoding
  // overlap the rest of the start-up.
  if (audio_decoding::LooksLikeOgg(bytes)) {
    // Refused here, as a whole decode would be, when the stream cannot give one frame.
    const audio_decoding::Pcm head = audio_decoding::DecodeVorbisHead(bytes, path.string());
    // Without a frame in the head, control falls through to the full decode below, which still has
    // `bytes` because they are moved only inside this branch.
    if (!head.samples.empty()) {
      // The task owns the bytes and path, as this function returns before it ends. A future from
      // std::async waits for its task when destroyed, so dropping the clip early blocks until
      // decoding finishes.
      auto decoding = std::async(std::launch::async, [bytes = std::move(bytes), file = path.string()] {
        return audio_decoding::DecodeVorbis(bytes, file).samples;
      });
      try {
        return std::make_unique<AudioClip>(path.stem().string(), head.channels, head.sampleRate, std::move(decoding));
      } catch (const std::invalid_argument& error) {
        throw ContentError(path.string(), "", error.what());
      }
    }
  }
#endif
  return Decode(path.stem().string(), bytes, path.string());
}

// The content decides the format, not the file extension: WAV data in a file named .ogg is still
// read as WAV.
std::unique_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const unsigned char> bytes,
                                             const std::string& file) {
  namespace dec = audio_decoding;
  dec::Pcm pcm;
  if (dec::LooksLikeWav(bytes)) {
    pcm = dec::DecodeWav(bytes, file);
  } else if (dec::LooksLikeOgg(bytes)) {
    pcm = dec::DecodeVorbis(bytes, file);
  } else {
    throw ContentError(file, "", "is neither a WAV nor an Ogg Vorbis file");
  }
  try {
    return std::make_unique<AudioClip>(std::move(name), pcm.channels, pcm.sampleRate, std::move(pcm.samples));
  } catch (const std::invalid_argument& error) {
    // The constructor knows only the clip's name, so its complaint is rethrown with the file
    // attached.
    throw ContentError(file, "", error.what());
  }
}

}  // namespace engine
