/*
 * Checks how the mixer turns its exposed volume in decibels into a linear gain and reports it to a
 * callback. Accepted values follow 10^(dB/20) down to a floor at -80 dB, where the gain becomes
 * exactly zero. Refused names and values must leave both the stored setting and the callback
 * untouched.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioMixer;

struct DecibelCase {
  float decibels;
  float gain;
};

class MixerVolume : public ::testing::TestWithParam<DecibelCase> {};

TEST_P(MixerVolume, SetsTheListenerGain) {
  AudioMixer mixer;
  std::vector<float> applied;
  mixer.OnGainChanged([&](float gain) { applied.push_back(gain); });
  ASSERT_TRUE(mixer.SetFloat("Volume", GetParam().decibels));
  EXPECT_EQ(mixer.GetFloat("Volume"), GetParam().decibels);
  EXPECT_NEAR(mixer.Gain(), GetParam().gain, 1e-4f);
  // One call in total: registering the callback does not trigger it, and one accepted change
  // triggers it once.
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], mixer.Gain());
}

// -20 dB gives 10^-1 = 0.1. At -80 dB the formula alone would give 0.0001, but the floor makes it
// 0; negative infinity counts as silence too.
INSTANTIATE_TEST_SUITE_P(AudioMixer, MixerVolume,
                         ::testing::Values(DecibelCase{0.0f, 1.0f}, DecibelCase{-6.0206f, 0.5f},
                                           DecibelCase{-20.0f, 0.1f}, DecibelCase{-60.0f, 0.001f},
                                           DecibelCase{-79.9f, 1.0116e-4f}, DecibelCase{-80.0f, 0.0f},
                                           DecibelCase{-200.0f, 0.0f}, DecibelCase{6.0206f, 2.0f},
                                           DecibelCase{-std::numeric_limits<float>::infinity(), 0.0f}));

TEST(AudioMixer, StartsAtFullVolume) {
  AudioMixer mixer;
  EXPECT_EQ(mixer.GetFloat("Volume"), 0.0f);
  EXPECT_EQ(mixer.Gain(), 1.0f);
}

TEST(AudioMixer, RefusesUnexposedNamesAndNonNumbers) {
  AudioMixer mixer;
  // Starting from -10 rather than the default 0 reveals a refused call that resets the volume.
  mixer.SetFloat("Volume", -10.0f);
  int applied = 0;
  mixer.OnGainChanged([&](float) { ++applied; });
  EXPECT_FALSE(mixer.SetFloat("volume", -80.0f));
  EXPECT_FALSE(mixer.SetFloat("Music", -80.0f));
  EXPECT_FALSE(mixer.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(mixer.SetFloat("Volume", std::numeric_limits<float>::infinity()));
  EXPECT_EQ(mixer.GetFloat("Music"), std::nullopt);
  EXPECT_EQ(mixer.GetFloat("Volume"), -10.0f);
  EXPECT_EQ(applied, 0);
}

}  // namespace
