#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "support/AudioSignals.h"
#include "support/TempDir.h"

// Records what a program plays through OpenAL Soft's wave writer.
namespace test {

// OpenAL Soft reads its configuration once per process, when the first
// device opens. Every test that opens one therefore runs in a forked copy
// of this program, and the test runner itself never opens a device.
// Returns the child's exit code, -1 when it did not exit normally.
inline int InChildProcess(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    int code = 100;
    try {
      code = body();
    } catch (...) {
    }
    _exit(code);  // never back into the test runner
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// OpenAL Soft's wave writer as the only output, recording 16-bit PCM to
// `recording`; the child sets ALSOFT_CONF to it before opening the device.
inline std::filesystem::path WaveWriterConfig(const TempDir& dir, const std::filesystem::path& recording) {
  const std::filesystem::path config = dir / "alsoft.conf";
  std::ofstream(config) << "[general]\ndrivers = wave\nsample-type = int16\n[wave]\nfile = " << recording.string()
                        << "\n";
  return config;
}

// Checks that at least 0.1 s was recorded to `file`, and that it was heard,
// or silent but for dither in the 16-bit output.
inline void ExpectRecording(const std::filesystem::path& file, bool heard) {
  const auto recorded = engine::AudioClip::Load(file);
  ASSERT_GT(recorded->FrameCount(), static_cast<std::size_t>(recorded->SampleRate() / 10))
      << "less than 0.1 s was recorded";
  int peak = 0;
  for (int channel = 0; channel < recorded->Channels(); ++channel) {
    peak = std::max(peak, audiotest::Peak(*recorded, channel));
  }
  if (heard) {
    EXPECT_GT(peak, 3000);
  } else {
    EXPECT_LT(peak, 64);
  }
}

}  // namespace test
