/*
 * Checks the facade's special ways of playing: loops, plays that avoid the last clip, plays that
 * wait for a clip to end, and plays that report completion. Step has two clips, so there is a
 * choice to steer, while Solo has one and makes the outcome certain. Time moves only through the
 * stage's frames, so clips stay playing between calls.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundStage.h"

namespace {

using game::SoundPlayer;
using gametest::SoundStage;
using testing::ElementsAre;
using testing::IsEmpty;

// Loops, not repeating, not restarting and completion, on clips of half a second.
class SoundVariantsTest : public testing::Test {
 protected:
  SoundVariantsTest() {
    for (const char* clip : {"A", "B", "Solo"}) stage.WriteClip(clip, 0.5);
    stage.WriteSounds("Sounds/Test", R"({"Key": "Step", "Volume": 0.5, "clips": ["sounds/A", "sounds/B"]},
                                        {"Key": "Solo", "clips": ["sounds/Solo"]})");
    stage.StartSystem();
  }

  SoundStage stage;
};

TEST_F(SoundVariantsTest, OneLoopPerNameRunsUntilStoppedEvenWithSoundTurnedOff) {
  SoundPlayer::PlayLoopFX("Solo");
  SoundPlayer::PlayLoopFX("Solo");
  ASSERT_EQ(stage.Fx().size(), 1u);
  const engine::AudioSource& source = SoundStage::SourceOf(*stage.Fx()[0]);
  EXPECT_TRUE(source.Loop());

  SoundPlayer::SetSoundEnabled(false);
  // Eight quarter-second frames make 2 s, four times the clip's length, so an object that was not
  // looping would be long gone.
  for (int i = 0; i < 8; ++i) stage.Frame(0.25);
  ASSERT_EQ(stage.Fx().size(), 1u) << "a loop outlives its clip and the switch";
  EXPECT_TRUE(source.IsPlaying());

  SoundPlayer::StopLoopFX("Solo");
  stage.Frame(0.02);
  EXPECT_THAT(stage.Fx(), IsEmpty());
  SoundPlayer::PlayLoopFX("Solo");
  EXPECT_THAT(stage.Fx(), IsEmpty()) << "no new loop while sound is off";
}

TEST_F(SoundVariantsTest, NotRepeatingAvoidsTheRememberedClip) {
  for (int round = 0; round < 10; ++round) {
    // Remembering A again in each round leaves B as the one allowed pick. An even draw that
    // ignored the memory would pass all ten rounds about once in 1024 runs.
    stage.store().SetString("OldSoundName_Step", "A");
    SoundPlayer::PlayNotRepeatSoundFx("Step");
    ASSERT_EQ(stage.FxClips().back(), "B") << "round " << round;
    EXPECT_EQ(stage.store().GetString("OldSoundName_Step"), "B");
  }
  EXPECT_FLOAT_EQ(SoundStage::SourceOf(*stage.Fx().back()).Volume(), 0.5f);
}

TEST_F(SoundVariantsTest, NotRepeatingRemembersTheLastClipAcrossARestart) {
  SoundPlayer::PlayNotRepeatSoundFx("Step");
  SoundPlayer::PlayNotRepeatSoundFx("Step");
  const std::vector<std::string> firstRun = stage.FxClips();
  ASSERT_EQ(firstRun.size(), 2u);
  EXPECT_NE(firstRun[0], firstRun[1]);

  stage.Restart();
  stage.StartSystem();
  SoundPlayer::PlayNotRepeatSoundFx("Step");
  // With two clips the picks alternate: if the first run played A then B, B is remembered in the
  // store, so the new run must play A.
  EXPECT_THAT(stage.FxClips(), ElementsAre(firstRun[0]));
}

TEST_F(SoundVariantsTest, NotRepeatingWithOneClipPlaysIt) {
  SoundPlayer::PlayNotRepeatSoundFx("Solo");
  SoundPlayer::PlayNotRepeatSoundFx("Solo");
  EXPECT_THAT(stage.FxClips(), ElementsAre("Solo", "Solo"));
  // With a single clip there is nothing to avoid, so the choice is not remembered.
  EXPECT_FALSE(stage.store().HasKey("OldSoundName_Solo"));
}

TEST_F(SoundVariantsTest, NotPlayingWaitsForTheSameClipToEnd) {
  SoundPlayer::PlayNotPlaying("Solo");
  stage.Frame(0.25);
  SoundPlayer::PlayNotPlaying("Solo");
  EXPECT_EQ(stage.Fx().size(), 1u);
  // The time is now 0.5625 s, between the clip's end at 0.5 s and its object's end at 0.6 s.
  stage.Frame(0.3125);  // the clip has ended; its object lives on for a tenth of a second
  ASSERT_EQ(stage.Fx().size(), 1u);
  SoundPlayer::PlayNotPlaying("Solo");
  EXPECT_EQ(stage.Fx().size(), 2u);
}

TEST_F(SoundVariantsTest, NotPlayingStartsAnotherClipOfTheName) {
  // With the first draw's clip still playing, count the plays until the other clip is drawn.
  SoundPlayer::PlayNotPlaying("Step");
  const std::string first = stage.FxClips()[0];
  for (int i = 0; i < 20 && stage.Fx().size() == 1; ++i) SoundPlayer::PlayNotPlaying("Step");
  ASSERT_EQ(stage.Fx().size(), 2u);
  EXPECT_NE(stage.FxClips()[1], first);
}

TEST_F(SoundVariantsTest, CompletionFollowsOnePlayToItsEnd) {
  int calls = 0;
  SoundPlayer::PlayCoroSoundFX("Solo", [&] { ++calls; });
  EXPECT_EQ(stage.Fx().size(), 1u) << "the name plays once";
  stage.Frame(0.25);
  EXPECT_EQ(calls, 0);
  stage.Frame(0.25);
  // The frames so far reach 0.5 s exactly; this short one goes past the clip's end before the
  // completion is checked.
  stage.Frame(0.02);
  EXPECT_EQ(calls, 1);
  stage.Frame(0.25);
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundVariantsTest, CompletionComesAtOnceWhenNothingPlays) {
  int calls = 0;
  SoundPlayer::PlayCoroSoundFX("Missing", [&] { ++calls; });
  // No frame has run, so the completion was called before PlayCoroSoundFX returned.
  EXPECT_EQ(calls, 1);
  SoundPlayer::SetSoundEnabled(false);
  SoundPlayer::PlayCoroSoundFX("Solo", [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(stage.Fx(), IsEmpty());
}

}  // namespace
