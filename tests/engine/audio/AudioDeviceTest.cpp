/*
 * Opens real output devices through OpenAL, each time in a child process, so environment changes
 * and library state stay out of the test runner. The child points ALSOFT_CONF at a configuration
 * written for the case, runs a small world and returns a number that tells the parent which check
 * failed. A wave-writing output takes the place of a sound card, which lets the parent examine
 * what was played once the child has finished.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/AudioSignals.h"
#include "support/TempDir.h"
#include "support/WaveRecording.h"

namespace {

namespace fs = std::filesystem;

struct AudioDeviceStage {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::Audio& audio = world.Service<engine::Audio>();

  // The source is given the clip's address, so callers create the clip before the stage to have it
  // outlive the source.
  engine::AudioSource& Speaker(const engine::AudioClip& clip) {
    auto& source = world.ActiveScene().CreateObject("speaker").AddComponent<engine::AudioSource>();
    source.SetClip(&clip);
    return source;
  }
  void Frame(double seconds) {
    clock.Advance(seconds);
    world.Tick();
  }
};

struct RecordingCase {
  const char* name;
  float mixerVolumeDecibels;
  bool heard;
};

class AudioDeviceRecording : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(AudioDeviceRecording, RecordsWhatPlaysThroughTheMixer) {
  test::TempDir dir;
  const fs::path recording = dir / "out.wav";
  const fs::path config = test::WaveWriterConfig(dir, recording);
  const int outcome = test::InChildProcess([&] {
    // The library reads this variable when it initialises, so it has to be set before
    // OpenDevice().
    setenv("ALSOFT_CONF", config.c_str(), 1);
    const auto tone = audiotest::Tone(440, 0.3, 44100, 0.5);
    AudioDeviceStage stage;  // after the clip, so it closes the device first
    if (!stage.audio.OpenDevice()) return 1;
    stage.audio.Mixer().SetFloat("Volume", GetParam().mixerVolumeDecibels);
    auto& source = stage.Speaker(*tone);
    source.Play();
    stage.Frame(0.02);
    if (!source.IsPlaying()) return 2;
    // The wave writer mixes in real time on its own thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return 0;
  });
  ASSERT_EQ(outcome, 0) << "1: no device opened, 2: the source did not play";

  test::ExpectRecording(recording, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioDeviceRecording,
                         ::testing::Values(RecordingCase{"FullVolume", 0.0f, true},
                                           RecordingCase{"MixerAtMinus80Decibels", -80.0f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AudioDevice, UnopenableDeviceWarnsOnceAndTheGamePlaysOnSilent) {
  test::TempDir dir;
  // The output folder does not exist, so opening fails in the same way whatever sound hardware the
  // machine has.
  const fs::path config = test::WaveWriterConfig(dir, dir / "no-such-folder" / "out.wav");
  const int outcome = test::InChildProcess([&] {
    setenv("ALSOFT_CONF", config.c_str(), 1);
    const auto clip = audiotest::ClipOfLength(0.5);
    AudioDeviceStage stage;
    // Empties the log first, so that the count below covers only what OpenDevice() reports.
    engine::log::TakeCaptured();
    if (stage.audio.OpenDevice() || stage.audio.HasDevice()) return 1;
    int warnings = 0;
    // rfind with position 0 matches only at the start of the line, and the true result adds one.
    for (const std::string& line : engine::log::TakeCaptured()) warnings += line.rfind("warning", 0) == 0;
    if (warnings != 1) return 2;
    auto& source = stage.Speaker(*clip);
    source.Play();
    // Three frames reach 0.375 s of the 0.5 s clip, so it still plays; the fourth lands exactly on
    // the end.
    for (int i = 0; i < 3; ++i) stage.Frame(0.125);
    if (!source.IsPlaying()) return 3;
    stage.Frame(0.125);
    if (source.IsPlaying()) return 4;
    return 0;
  });
  EXPECT_EQ(outcome, 0) << "1: a device opened, 2: not exactly one warning, 3/4: silent timing wrong";
}

TEST(AudioDevice, WithoutASoundCardTheLibrariesPrintNothing) {
  test::TempDir dir;
  const fs::path config = dir / "alsoft.conf";
  // Allowing only the ALSA driver and naming a missing card forces the failure inside ALSA, whose
  // own messages this test looks for.
  std::ofstream(config) << "[general]\ndrivers = alsa\n[alsa]\ndevice = no-such-card\n";
  const fs::path errors = dir / "stderr.txt";
  const int outcome = test::InChildProcess([&] {
    setenv("ALSOFT_CONF", config.c_str(), 1);
    // A log level inherited from the shell could make the library print and fail the test for no
    // reason.
    unsetenv("ALSOFT_LOGLEVEL");
    const int file = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Replacing the descriptor itself also catches text that C libraries write without going
    // through std::cerr, and it must happen before the device is opened.
    if (file < 0 || ::dup2(file, STDERR_FILENO) < 0) return 2;
    AudioDeviceStage stage;
    return stage.audio.OpenDevice() ? 1 : 0;
  });
  ASSERT_EQ(outcome, 0) << "1: a device opened, 2: stderr could not be captured";
  std::ifstream in(errors);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("AL lib"), std::string::npos) << printed;
}

}  // namespace
