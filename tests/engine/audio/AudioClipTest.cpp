/*
 * Checks how WAV and Ogg Vorbis data become 16-bit interleaved samples, and how unusable data is
 * refused with a ContentError that names the file. WAV inputs are assembled in memory from chunks
 * and handed to Decode, so each case controls every header field. The Ogg tests use a fixture on
 * disk, and compare Load, which decodes on another thread, with Decode on the same bytes. The last
 * test goes through the ResourceStore to cover lookup by path and sharing of the loaded clip.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "support/AudioSignals.h"
#include "support/TempDir.h"

namespace {

using audiotest::Chunk;
using audiotest::Format;
using audiotest::Riff;
using engine::AudioClip;
using engine::ContentError;

constexpr unsigned kPcm = 1;

// The bytes are passed in directly; the path is the label that the refusal tests expect to find in
// the error.
std::unique_ptr<AudioClip> DecodeWav(const std::vector<unsigned char>& bytes) {
  return AudioClip::Decode("clip", bytes, "sounds/clip.wav");
}

struct WavCase {
  const char* name;
  std::vector<Chunk> chunks;
  int channels;
  int rate;
  // Interleaved by channel, so the expected frame count is the size divided by channels: four
  // stereo samples are two frames.
  std::vector<std::int16_t> samples;
};

class WavDecoding : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavDecoding, GivesFormatLengthAndSamples) {
  const WavCase& c = GetParam();
  const auto clip = DecodeWav(Riff(c.chunks));
  EXPECT_EQ(clip->Channels(), c.channels);
  EXPECT_EQ(clip->SampleRate(), c.rate);
  EXPECT_EQ(clip->FrameCount(), c.samples.size() / c.channels);
  EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(c.samples.size() / c.channels) / c.rate);
  EXPECT_EQ(std::vector<std::int16_t>(clip->Samples().begin(), clip->Samples().end()), c.samples);
}

// 8-bit values become (v - 128) * 256: 0 gives -32768, 64 gives -16384 and 255 gives 32512, so
// full scale is never quite reached upwards. In the partial-frame case six bytes hold three 16-bit
// samples, one and a half stereo frames, and only the first two samples remain.
const WavCase kWavCases[] = {
    {"Mono16", {Format(kPcm, 1, 8000, 16), audiotest::Data16({0, 1000, -1000, 32767, -32768})}, 1, 8000,
     {0, 1000, -1000, 32767, -32768}},
    {"Stereo16", {Format(kPcm, 2, 44100, 16), audiotest::Data16({100, -100, 200, -200})}, 2, 44100,
     {100, -100, 200, -200}},
    // 8-bit samples are unsigned around 128.
    {"Mono8", {Format(kPcm, 1, 11025, 8), Chunk{"data", {0, 128, 255, 64}}}, 1, 11025, {-32768, 0, 32512, -16384}},
    {"Stereo8", {Format(kPcm, 2, 22050, 8), Chunk{"data", {128, 0, 255, 128}}}, 2, 22050, {0, -32768, 32512, 0}},
    {"Extensible16", {Format(kPcm, 2, 48000, 16, true), audiotest::Data16({7, -7})}, 2, 48000, {7, -7}},
    // Odd-sized chunks are padded; unknown chunks anywhere are skipped.
    {"OtherChunksSkipped",
     {Chunk{"LIST", {'a', 'b', 'c'}}, Format(kPcm, 1, 8000, 16), Chunk{"fact", {1}}, audiotest::Data16({5, 6}),
      Chunk{"id3 ", {9, 9}}},
     1, 8000, {5, 6}},
    {"TrailingPartialFrameDropped", {Format(kPcm, 2, 8000, 16), Chunk{"data", {1, 0, 2, 0, 3, 0}}}, 2, 8000, {1, 2}},
};

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(AudioClip, WavDecoding, ::testing::ValuesIn(kWavCases),
                         [](const auto& p) { return std::string(p.param.name); });

struct BadFileCase {
  const char* name;
  std::vector<unsigned char> bytes;
  // A fragment that the error's reason must contain, not the complete text.
  const char* reason;
};

class BadAudioFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadAudioFile, IsRefusedNamingTheFileAndTheFault) {
  try {
    DecodeWav(GetParam().bytes);
    // FAIL() records the failure and returns, so data that decodes without an exception cannot
    // pass the test unnoticed.
    FAIL() << "decoded";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.First().file, "sounds/clip.wav");
    EXPECT_NE(error.First().reason.find(GetParam().reason), std::string::npos) << error.what();
  }
}

// The cut is made after the chunk sizes are written: four samples declare 8 bytes, and dropping
// the last two leaves 6.
std::vector<unsigned char> TruncatedData() {
  auto bytes = Riff({Format(kPcm, 1, 8000, 16), audiotest::Data16({1, 2, 3, 4})});
  bytes.resize(bytes.size() - 2);
  return bytes;
}

// Each row is otherwise well formed, so that the intended check is the one that refuses it: the
// 24-bit row holds one whole sample and the 3-channel row one whole frame. BrokenOgg starts with
// the Ogg capture pattern, so it gets as far as the Vorbis decoder, while NotAudio is turned away
// by its first bytes.
const BadFileCase kBadFiles[] = {
    {"NotAudio", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0}, "neither a WAV nor an Ogg Vorbis"},
    {"FloatSamples", Riff({Format(3, 1, 8000, 32), Chunk{"data", {0, 0, 0, 0}}}), "not integer PCM"},
    {"TwentyFourBit", Riff({Format(kPcm, 1, 8000, 24), Chunk{"data", {0, 0, 0}}}), "24-bit"},
    {"ThreeChannels", Riff({Format(kPcm, 3, 8000, 16), audiotest::Data16({0, 0, 0})}), "3 channels"},
    {"NoFormat", Riff({audiotest::Data16({0})}), "no 'fmt ' chunk"},
    {"NoData", Riff({Format(kPcm, 1, 8000, 16)}), "no 'data' chunk"},
    {"EmptyData", Riff({Format(kPcm, 1, 8000, 16), Chunk{"data", {}}}), "whole 1-channel frames"},
    {"TruncatedData", TruncatedData(), "declares 8 bytes but only 6 follow"},
    {"ZeroRate", Riff({Format(kPcm, 1, 0, 16), audiotest::Data16({0})}), "sample rate is 0"},
    {"BrokenOgg", {'O', 'g', 'g', 'S', 0, 2, 0, 0, 1, 2, 3}, "not a readable Ogg Vorbis stream"},
};

INSTANTIATE_TEST_SUITE_P(AudioClip, BadAudioFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& p) { return std::string(p.param.name); });

// The path is joined at compile time, so SE_SOURCE_DIR must be defined by the build as a string
// literal.
const std::string kOggFixture = SE_SOURCE_DIR "/tests/engine/audio/fixtures/tone-left-440hz.ogg";

TEST(AudioClipVorbis, DecodesChannelsRateLengthAndSignal) {
  const auto clip = AudioClip::Load(kOggFixture);
  EXPECT_EQ(clip->Name(), "tone-left-440hz");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 16000);
  EXPECT_EQ(clip->FrameCount(), 4000u);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
  // Left holds the half-level tone, right silence: a swapped or mixed
  // interleave shows here, a wrong rate in the crossings (440 Hz for 0.25 s).
  EXPECT_GT(audiotest::Peak(*clip, 0), 12000);
  // Half level is about 16384 of 32768, and the two bounds bracket it loosely because Vorbis is
  // lossy.
  EXPECT_LT(audiotest::Peak(*clip, 0), 20000);
  EXPECT_LT(audiotest::Peak(*clip, 1), 300);
  // 440 Hz for 0.25 s is 110 cycles, each crossing zero twice, hence 220.
  EXPECT_NEAR(audiotest::ZeroCrossings(*clip, 0), 220, 4);
}

// A file that cannot be opened yields an empty vector; the caller's size assertion catches that.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What a clip made either way comes to: its format and samples, or the error naming the file.
struct Outcome {
  int channels = 0;
  int rate = 0;
  std::vector<std::int16_t> samples;
  std::string error;
  // Compares all four members, so one EXPECT_EQ covers format, every sample and the error text.
  bool operator==(const Outcome&) const = default;
  // Lets a failed assertion print a summary with the sample count instead of thousands of values.
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.channels << " channels, " << o.rate << " Hz, " << o.samples.size() << " samples, error: " << o.error;
  }
};

// Runs make and folds either result into one comparable value. A refusal leaves format and samples
// empty and fills error; exceptions of other types pass through and fail the test.
template <typename Make>
Outcome OutcomeOf(const Make& make) {
  std::unique_ptr<AudioClip> clip;
  try {
    clip = make();
  } catch (const ContentError& error) {
    return {0, 0, {}, error.what()};
  }
  // Outside the try: a file is refused when its clip is made, never later.
  return {clip->Channels(), clip->SampleRate(), {clip->Samples().begin(), clip->Samples().end()}, ""};
}

// Load decodes an Ogg file's samples on another thread; what comes out, or why it is refused, is
// what decoding the same bytes at once gives, for the whole file and for files cut short.
TEST(AudioClipLoad, OggDecodedAheadGivesWhatDecodingAtOnceGives) {
  test::TempDir dir;
  const std::vector<unsigned char> whole = ReadBytes(kOggFixture);
  // The cut lengths below are byte offsets into this exact file, so a re-encoded fixture would
  // move the header and sound boundaries they aim at.
  ASSERT_EQ(whole.size(), 4021u) << "the cuts below are placed in this file";
  struct Cut {
    const char* where;
    std::size_t length;
    // Whether the prefix must still give a clip. A file that ends within the sound is accepted,
    // while one that ends before any sound is refused.
    bool plays;
  };
  // (The decoder library leaks a little on some cuts inside the headers: these are not among them.)
  const Cut cuts[] = {
      {"empty", 0, false},
      {"only the capture pattern", 4, false},
      {"inside the first header", 100, false},
      {"inside the setup header", 3000, false},
      {"right after the headers: no sound yet", 3600, false},
      {"inside the sound", 3800, true},
      {"whole", whole.size(), true},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.where);
    const std::vector<unsigned char> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut.length));
    const std::string name = "cut-" + std::to_string(cut.length);
    const std::string file = (dir / (name + ".ogg")).string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    const Outcome loaded = OutcomeOf([&] { return AudioClip::Load(file); });
    // Decode receives the same path as Load, so that the error texts can be compared word for
    // word.
    EXPECT_EQ(loaded, OutcomeOf([&] { return AudioClip::Decode(name, bytes, file); }));
    EXPECT_EQ(loaded.error.empty(), cut.plays) << loaded;
    if (!cut.plays) {
      EXPECT_NE(loaded.error.find(file), std::string::npos) << loaded.error;
    }
  }
  // 4000 stereo frames are 8000 samples. Without this absolute figure, both routes could agree on
  // the same short result.
  EXPECT_EQ(OutcomeOf([] { return AudioClip::Load(kOggFixture); }).samples.size(), 8000u);
}

// A clip still decoding when it goes (a store reset at once) waits for its decoder.
TEST(AudioClipLoad, AClipDroppedWhileDecodingGoesCleanly) {
  // Each clip is destroyed as soon as Load returns; repeating it gives several chances to hit a
  // decoder that is still working.
  for (int i = 0; i < 8; ++i) AudioClip::Load(kOggFixture).reset();
}

TEST(AudioClipLoad, MissingFileIsAContentErrorNamingIt) {
  const std::string path = SE_SOURCE_DIR "/tests/engine/audio/fixtures/no-such-sound.wav";
  try {
    AudioClip::Load(path);
    FAIL() << "loaded";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.First().file, path);
  }
}

}  // namespace

namespace {

TEST(AudioClipAsset, ShippedSoundsLoadByPathThroughTheResourceStore) {
  engine::ResourceStore store(SE_ASSETS_DIR);
  // The store returns a reference to a general resource. Casting its address gives null for
  // another type, which the next assertion reports instead of an exception.
  auto* clip = dynamic_cast<engine::AudioClip*>(&store.Load("sounds/Click"));
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->Length(), 0.03);
  EXPECT_LT(clip->Length(), 0.2);
  EXPECT_EQ(clip->Name(), "Click");
  // Equal addresses show that the second request returned the clip already loaded.
  EXPECT_EQ(&store.Load("sounds/Click"), clip) << "loaded once";
  EXPECT_THROW(store.Load("sounds/NoSuchSound"), engine::ContentError);
}

}  // namespace
