/*
 * Checks through the captured log that Haptics writes one pulse line per vibration while active
 * and none after SetActive(false).
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"

namespace {

// Taking the lines also empties the capture, so a call returns only the pulses logged since the
// last take.
std::vector<std::string> Pulses() {
  std::vector<std::string> pulses;
  for (const std::string& line : engine::log::TakeCaptured()) {
    if (line.find("pulse") != std::string::npos) pulses.push_back(line);
  }
  return pulses;
}

TEST(Haptics, PulsesOnlyWhileActive) {
  engine::ManualClock clock;
  engine::World world(clock);
  auto& haptics = world.Service<engine::Haptics>();
  haptics.Init();
  // Lines logged by Init must not be counted as pulses.
  engine::log::TakeCaptured();

  haptics.VibratePeek();
  haptics.VibratePop();
  const auto pulses = Pulses();
  ASSERT_EQ(pulses.size(), 2u);
  EXPECT_NE(pulses[0].find("peek"), std::string::npos);
  EXPECT_NE(pulses[1].find("pop"), std::string::npos);

  haptics.SetActive(false);
  haptics.VibratePeek();
  haptics.VibratePop();
  EXPECT_TRUE(Pulses().empty());
}

}  // namespace
