/*
 * Runs the sound system in a headless world and checks which container and clip a name draws, when
 * a play is dropped, and how the on/off switches reach the store, the mixer and the listeners. A
 * test writes its sound sets as files, loads a scene that names them, then acts through the static
 * facade and reads back the sound objects, the mixer level and the stored integers. The facade is
 * shared by the whole process, while the world and the store file belong to one test's stage.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundSystem.h"
#include "game/audio/SoundStage.h"

namespace {

using game::SoundPlayer;
using game::SoundSystem;
using gametest::SoundStage;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundSystemTest : public testing::Test {
 protected:
  // Writes clips but starts no system: a test that needs one first writes the sound sets its scene
  // will name, and some tests must change the store before start-up too.
  SoundSystemTest() {
    stage.WriteClip("A", 0.5);
    stage.WriteClip("B", 0.5);
    stage.WriteClip("C", 0.5);
  }

  SoundStage stage;
};

TEST_F(SoundSystemTest, StartUpTurnsAbsentSwitchesOnAndPlaysAtFullMixerVolume) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "Volume": 0.4, "clips": ["sounds/A"]})");
  stage.StartSystem();

  // The fallback of -1 tells a key that is still absent from one that was written, so the 1 must
  // have been stored by start-up.
  EXPECT_EQ(stage.store().GetInt("Sound_Enabled", -1), 1);
  EXPECT_EQ(stage.store().GetInt("Music_Enabled", -1), 1);
  EXPECT_EQ(stage.MixerVolume(), 0.0f);
  SoundPlayer::PlaySoundFx("Hit");
  ASSERT_EQ(stage.Fx().size(), 1u);
  const engine::AudioSource& source = SoundStage::SourceOf(*stage.Fx()[0]);
  EXPECT_EQ(source.Clip()->Name(), "A");
  EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
  EXPECT_FALSE(source.Loop());
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundSystemTest, DrawsAContainerAmongAllSetsThenAClipEachUniformly) {
  // Two containers share the name across two sets: one of one clip, one of two.
  stage.WriteSounds("Sounds/One", R"({"Key": "Hit", "Volume": 0.25, "clips": ["sounds/A"]})");
  stage.WriteSounds("Sounds/Two", R"({"Key": "Other", "clips": ["sounds/C"]},
                                     {"Key": "Hit", "Volume": 0.75, "clips": ["sounds/B", "sounds/C"]})");
  stage.StartSystem(R"("Sounds/One", "Sounds/Two")");

  constexpr int kPlays = 400;
  // No frame runs between the plays, so no clip ends and all 400 objects are still there to be
  // counted.
  for (int i = 0; i < kPlays; ++i) SoundPlayer::PlaySoundFx("Hit");
  std::map<std::string, int> plays;
  for (game::SoundFx* fx : stage.Fx()) {
    const engine::AudioSource& source = SoundStage::SourceOf(*fx);
    const std::string clip = source.Clip()->Name();
    ++plays[clip];
    EXPECT_FLOAT_EQ(source.Volume(), clip == "A" ? 0.25f : 0.75f) << clip;
  }
  EXPECT_EQ(plays["A"] + plays["B"] + plays["C"], kPlays);
  // The container is drawn first, so A expects 200 plays and B and C 100 each, give or take 40. A
  // single draw over the three clips would give A about 133, which this check rejects. The fixed
  // seed keeps the counts the same from run to run.
  EXPECT_NEAR(plays["A"], kPlays / 2, kPlays / 10) << "each container is drawn with equal chance";
  EXPECT_NEAR(plays["B"], kPlays / 4, kPlays / 10);
  EXPECT_NEAR(plays["C"], kPlays / 4, kPlays / 10);
}

// Each facade operation that plays, called with a name.
struct PlayCall {
  const char* name;
  // Wraps the facade call so that operations with different parameters share one signature;
  // PlayCoroSoundFX gets an empty completion here.
  std::function<void(const char*)> play;
};

const PlayCall kPlayCalls[] = {
    {"PlaySoundFx", [](const char* n) { SoundPlayer::PlaySoundFx(n); }},
    {"PlayLoopFX", [](const char* n) { SoundPlayer::PlayLoopFX(n); }},
    {"PlayNotRepeatSoundFx", [](const char* n) { SoundPlayer::PlayNotRepeatSoundFx(n); }},
    {"PlayNotPlaying", [](const char* n) { SoundPlayer::PlayNotPlaying(n); }},
    {"PlayCoroSoundFX", [](const char* n) { SoundPlayer::PlayCoroSoundFX(n, [] {}); }},
};

// Takes the parameter through WithParamInterface because SoundSystemTest already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class EveryPlayCall : public SoundSystemTest, public testing::WithParamInterface<PlayCall> {};

TEST_P(EveryPlayCall, DropsNamesWithoutAClipSilently) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Empty"}, {"Key": "Unset", "clips": [null]})");
  stage.StartSystem();
  // Covers a name no container has, a container without clips and a container whose one clip is
  // null.
  for (const char* name : {"Missing", "Empty", "Unset", ""}) GetParam().play(name);
  stage.Frame(0.1);
  EXPECT_THAT(stage.Fx(), IsEmpty());
}

TEST_P(EveryPlayCall, IsSilentWithoutASystemOrAfterItWasDestroyed) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "clips": ["sounds/A"]})");
  GetParam().play("Hit");  // the previous test's system is gone
  EXPECT_THAT(stage.Fx(), IsEmpty());

  SoundSystem& system = stage.StartSystem();
  stage.world().Destroy(system.gameObject());
  stage.Frame(0.1);
  GetParam().play("Hit");
  EXPECT_THAT(stage.Fx(), IsEmpty());
}

TEST_P(EveryPlayCall, MakesNoSoundObjectWhileSoundIsOff) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "clips": ["sounds/A", "sounds/B"]})");
  stage.StartSystem();
  SoundPlayer::SetSoundEnabled(false);
  GetParam().play("Hit");
  EXPECT_THAT(stage.Fx(), IsEmpty());
  // The same call with sound back on shows that the switch, not the name or the set, kept the
  // first one silent. It makes one object although the container holds two clips.
  SoundPlayer::SetSoundEnabled(true);
  GetParam().play("Hit");
  EXPECT_EQ(stage.Fx().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SoundPlayer, EveryPlayCall, testing::ValuesIn(kPlayCalls),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SoundSystemTest, OnlyPlaySoundFxAndTheLoopCallsIgnoreTheNoSoundName) {
  // The container exists and has a clip, so the silence below comes from the name itself;
  // PlayNotPlaying then shows that the clip can be played.
  stage.WriteSounds("Sounds/Test", R"({"Key": "-", "clips": ["sounds/A"]})");
  stage.StartSystem();
  SoundPlayer::PlaySoundFx("-");
  SoundPlayer::PlayLoopFX("-");
  EXPECT_THAT(stage.Fx(), IsEmpty());
  SoundPlayer::PlayNotPlaying("-");
  EXPECT_EQ(stage.Fx().size(), 1u);
}

TEST_F(SoundSystemTest, InitializeTakesTheFirstSystemOfAScene) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "clips": ["sounds/A"]})");
  stage.StartSystem();
  // Initialize replaces the system in use even when the given scene has none, so the next play is
  // dropped instead of reaching the earlier system.
  SoundPlayer::Initialize(stage.world().PersistentScene());
  SoundPlayer::PlaySoundFx("Hit");
  EXPECT_THAT(stage.Fx(), IsEmpty()) << "that scene has no system";
  SoundPlayer::Initialize(stage.world().ActiveScene());
  SoundPlayer::PlaySoundFx("Hit");
  EXPECT_EQ(stage.Fx().size(), 1u);
}

TEST_F(SoundSystemTest, SoundStoredOffSilencesTheMixerFromStartUp) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "clips": ["sounds/A"]})");
  stage.store().SetInt("Sound_Enabled", 0);
  // The log must listen before StartSystem, because start-up raises the notification with the
  // stored state: that is the first false, and SetSoundEnabled adds the true.
  gametest::SwitchLog log(SoundSystem::SoundStateUpdated);
  stage.StartSystem();
  EXPECT_EQ(stage.MixerVolume(), -80.0f);
  EXPECT_EQ(stage.store().GetInt("Sound_Enabled", -1), 0);

  SoundPlayer::SetSoundEnabled(true);
  EXPECT_EQ(stage.MixerVolume(), 0.0f);
  EXPECT_EQ(stage.store().GetInt("Sound_Enabled", -1), 1);
  EXPECT_THAT(log.states, ElementsAre(false, true));
}

TEST_F(SoundSystemTest, TheSwitchSurvivesARestart) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "clips": ["sounds/A"]})");
  stage.StartSystem();
  SoundPlayer::SetSoundEnabled(false);

  // The old world is gone after this, so the stored switch is what carries the off state over. The
  // new world is empty until StartSystem loads the scene again.
  stage.Restart();
  stage.StartSystem();
  EXPECT_EQ(stage.MixerVolume(), -80.0f);
  SoundPlayer::PlaySoundFx("Hit");
  EXPECT_THAT(stage.Fx(), IsEmpty());
}

TEST_F(SoundSystemTest, WithoutAMixerTheSwitchStillStoresAndNotifies) {
  stage.WriteSounds("Sounds/Test", R"({"Key": "Hit", "clips": ["sounds/A"]})");
  // The extra field is placed before the others in the JSON object, so it has to end with its own
  // comma.
  stage.LoadScene(SoundStage::SystemObject(R"("Sounds/Test")", R"("_audioMixer": false, )"));
  // Attached after the scene has loaded, so the log holds the switch's own notification and not
  // the one from start-up.
  gametest::SwitchLog log(SoundSystem::SoundStateUpdated);
  SoundPlayer::SetSoundEnabled(false);
  EXPECT_EQ(stage.MixerVolume(), 0.0f);
  EXPECT_EQ(stage.store().GetInt("Sound_Enabled", -1), 0);
  EXPECT_THAT(log.states, ElementsAre(false));
}

TEST_F(SoundSystemTest, MusicSwitchOnlyNotifies) {
  stage.WriteSounds("Sounds/Test", "");
  stage.StartSystem();
  gametest::SwitchLog log(SoundSystem::MusicStateUpdated);
  SoundPlayer::SetMusicEnabled(false);
  EXPECT_THAT(log.states, ElementsAre(false));
  // This is still the 1 that start-up stored: SetMusicEnabled raises its notification without
  // writing the key, unlike SetSoundEnabled.
  EXPECT_EQ(stage.store().GetInt("Music_Enabled", -1), 1);
}

TEST_F(SoundSystemTest, StoredSwitchCountsAsOnOnlyWhenExactlyOne) {
  // The values 2 and -1 read as off, so the stored number is compared with 1 and not merely tested
  // for being non-zero. No system is started, as these static functions need just the store.
  for (const auto& [stored, on] : std::map<int, bool>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
    stage.store().SetInt("Sound_Enabled", stored);
    EXPECT_EQ(SoundSystem::SoundEnabledPersistent(), on) << stored;
  }
  stage.store().DeleteKey("Sound_Enabled");
  EXPECT_TRUE(SoundSystem::SoundEnabledPersistent());
}

TEST_F(SoundSystemTest, BothStoredSwitchesWriteOneOrZeroAndReadBack) {
  struct Switch {
    const char* key;
    bool (*get)();
    void (*set)(bool);
  };
  // Both switches go through the same steps, off before on, so the 1 read at the end cannot be a
  // leftover or the default for an absent key.
  for (const Switch& s : {Switch{"Sound_Enabled", &SoundSystem::SoundEnabledPersistent, &SoundSystem::SetSoundEnabledPersistent},
                          Switch{"Music_Enabled", &SoundSystem::MusicEnabledPersistent, &SoundSystem::SetMusicEnabledPersistent}}) {
    SCOPED_TRACE(s.key);
    s.set(false);
    EXPECT_EQ(stage.store().GetInt(s.key, -1), 0);
    EXPECT_FALSE(s.get());
    s.set(true);
    EXPECT_EQ(stage.store().GetInt(s.key, -1), 1);
    EXPECT_TRUE(s.get());
  }
}

}  // namespace
