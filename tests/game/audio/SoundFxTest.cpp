/*
 * Plays one clip of 1.5 seconds through the sound facade under a hand-stepped clock, and checks
 * when the sound object is destroyed and when its mute follows the stored state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundFx.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundStage.h"

namespace {

using game::SoundPlayer;
using gametest::SoundStage;
using testing::IsEmpty;

class SoundFxTest : public testing::Test {
 protected:
  SoundFxTest() {
    stage.WriteClip("Long", 1.5);
    stage.WriteSounds("Sounds/Test", R"({"Key": "Long", "clips": ["sounds/Long"]})");
    stage.StartSystem();
  }

  SoundStage stage;
};

TEST_F(SoundFxTest, DestroysItsObjectATenthOfASecondAfterTheClip) {
  SoundPlayer::PlaySoundFx("Long");
  ASSERT_EQ(stage.Fx().size(), 1u);
  game::SoundFx& fx = *stage.Fx()[0];
  // Steps of a quarter and a sixteenth of a second are exact in binary, so the sums carry no
  // rounding: 1.5625 s is still short of the 1.6 s lifetime, and 1.625 s is past it.
  for (int i = 0; i < 6; ++i) stage.Frame(0.25);
  ASSERT_EQ(stage.Fx().size(), 1u) << "alive at 1.5 s";
  EXPECT_FALSE(fx.IsPlaying());
  stage.Frame(0.0625);
  EXPECT_EQ(stage.Fx().size(), 1u) << "alive at 1.5625 s";
  stage.Frame(0.0625);
  EXPECT_THAT(stage.Fx(), IsEmpty()) << "gone at 1.625 s";
}

TEST_F(SoundFxTest, FollowsTheStoredSoundStateWhenTheEventsAreRaised) {
  stage.store().SetInt("SoundState", 0);
  SoundPlayer::PlaySoundFx("Long");
  ASSERT_EQ(stage.Fx().size(), 1u);
  const engine::AudioSource& source = SoundStage::SourceOf(*stage.Fx()[0]);
  EXPECT_TRUE(source.Mute());
  EXPECT_TRUE(source.IsPlaying()) << "muted, not stopped";

  stage.store().SetInt("SoundState", 1);
  EXPECT_TRUE(source.Mute()) << "read again only when the events are raised";
  SoundPlayer::InvokeEvents();
  EXPECT_FALSE(source.Mute());
}

}  // namespace
