/*
 * Exercises AudioSource in a world with no device open, where playback is timed by the manual
 * clock instead of by hardware. Table-driven timelines configure a source, call Play and compare
 * its state and position after groups of frames; a second table lists the actions that must end
 * playback. The remaining tests cover limits on settings, warnings, loading from authored content
 * and copying. They share one stage holding a half-second clip and a single enabled source, and
 * the clip stays owned by the stage while sources refer to it by pointer.
 */
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/AudioSignals.h"

namespace {

using engine::AudioSource;

// A headless world: Audio stays silent and keeps time by the manual clock.
// Frames of 1/8 s add up exactly in binary.
struct AudioSourceStage {
  std::unique_ptr<engine::AudioClip> clip = audiotest::ClipOfLength(0.5);
  engine::ManualClock clock;
  engine::World world{clock};
  engine::GameObject& object = world.ActiveScene().CreateObject("speaker");
  AudioSource& source = object.AddComponent<AudioSource>();

  AudioSourceStage() { source.SetClip(clip.get()); }
  // The clock moves before each tick, so the tick already sees the new time. Zero frames runs
  // nothing, which lets a step check the immediate effect of its action.
  void Frames(int count, double seconds = 0.125) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(seconds);
      world.Tick();
    }
  }
};

// One timeline of a half-second clip: set up, Play, then steps, each an
// optional action, some frames of 1/8 s, and the state expected after them.
struct Step {
  // May be null, meaning that the step only lets time pass.
  std::function<void(AudioSource&)> action;
  int frames;
  bool playing;
  // Expected position within the clip in seconds; it is back at 0 once playback has ended or been
  // stopped.
  double time;
};

struct TimelineCase {
  const char* name;
  std::function<void(AudioSourceStage&)> setUp;
  std::vector<Step> steps;
};

class SilentAudioTimeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(SilentAudioTimeline, PlaysAsADeviceWould) {
  AudioSourceStage s;
  GetParam().setUp(s);
  // Play comes after setUp, so pitch, loop or mute are already in place when the clip starts.
  s.source.Play();
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    if (step.action) step.action(s.source);
    s.Frames(step.frames);
    EXPECT_EQ(s.source.IsPlaying(), step.playing) << "step " << i;
    EXPECT_DOUBLE_EQ(s.source.Time(), step.time) << "step " << i;
  }
}

const auto kNothing = [](AudioSourceStage&) {};

// Positions are clip time. At pitch 2 a frame covers 0.25 s, so two frames finish the clip. Nine
// looping frames are 1.125 s, two full passes plus 0.125. With the loop turned off at 0.125, two
// more frames reach 0.375 and the third ends it. Eight paused frames leave the place at 0.125, and
// UnPause continues from there to 0.375 in two.
const TimelineCase kTimelines[] = {
    {"EndsWhenTheClipLengthHasPassed", kNothing,
     {{nullptr, 0, true, 0.0}, {nullptr, 3, true, 0.375}, {nullptr, 1, false, 0.0}}},
    {"PitchScalesTheLength", [](AudioSourceStage& s) { s.source.SetPitch(2.0f); },
     {{nullptr, 1, true, 0.25}, {nullptr, 1, false, 0.0}}},
    {"LoopWrapsAroundUntilStopped", [](AudioSourceStage& s) { s.source.SetLoop(true); },
     {{nullptr, 9, true, 0.125}, {[](AudioSource& a) { a.Stop(); }, 0, false, 0.0}, {nullptr, 1, false, 0.0}}},
    {"LoopTurnedOffLetsThePassEnd", [](AudioSourceStage& s) { s.source.SetLoop(true); },
     {{nullptr, 5, true, 0.125}, {[](AudioSource& a) { a.SetLoop(false); }, 2, true, 0.375},
      {nullptr, 1, false, 0.0}}},
    // Sound follows real time, as a device does: a paused game (time scale 0)
    // does not hold a clip.
    {"RealTimeWhateverTheTimeScale", [](AudioSourceStage& s) { s.world.time().SetTimeScale(0.0); },
     {{nullptr, 3, true, 0.375}, {nullptr, 1, false, 0.0}}},
    {"PauseHoldsThePlaceAndPlayStartsOver", kNothing,
     {{nullptr, 1, true, 0.125},
      {[](AudioSource& a) { a.Pause(); }, 8, false, 0.125},
      {[](AudioSource& a) { a.UnPause(); }, 2, true, 0.375},
      {[](AudioSource& a) { a.Play(); }, 0, true, 0.0},
      {nullptr, 3, true, 0.375}}},
    {"MuteAndVolumeKeepTheTiming",
     [](AudioSourceStage& s) {
       s.source.SetMute(true);
       s.source.SetVolume(0.0f);
     },
     {{nullptr, 3, true, 0.375}, {nullptr, 1, false, 0.0}}},
    {"SettingsSurviveDisabling",
     [](AudioSourceStage& s) {
       // The pitch is set before the source goes off and on again; reaching 0.25 after one frame
       // shows that it was kept.
       s.source.SetPitch(2.0f);
       s.source.SetEnabled(false);
       s.source.SetEnabled(true);
     },
     {{nullptr, 1, true, 0.25}, {nullptr, 1, false, 0.0}}},
};

INSTANTIATE_TEST_SUITE_P(AudioSource, SilentAudioTimeline, ::testing::ValuesIn(kTimelines),
                         [](const auto& p) { return std::string(p.param.name); });

struct StopCase {
  const char* name;
  std::function<void(AudioSourceStage&)> interrupt;
};

class SilentAudioInterrupt : public ::testing::TestWithParam<StopCase> {};

TEST_P(SilentAudioInterrupt, EndsPlayback) {
  AudioSourceStage s;
  // Looping keeps the clip from running out by itself, so only the interruption can explain the
  // silence.
  s.source.SetLoop(true);
  s.source.Play();
  s.Frames(1);
  GetParam().interrupt(s);
  EXPECT_FALSE(s.source.IsPlaying());
  // A further frame makes sure that playback does not resume on the next tick.
  s.Frames(1);
  EXPECT_FALSE(s.source.IsPlaying());
}

// Setting a clip stops playback even when it is the one already assigned, as the NewClip row does.
const StopCase kInterrupts[] = {
    {"Stop", [](AudioSourceStage& s) { s.source.Stop(); }},
    {"NewClip", [](AudioSourceStage& s) { s.source.SetClip(s.clip.get()); }},
    {"NoClip", [](AudioSourceStage& s) { s.source.SetClip(nullptr); }},
    {"DisableSource", [](AudioSourceStage& s) { s.source.SetEnabled(false); }},
    {"DeactivateObject", [](AudioSourceStage& s) { s.object.SetActive(false); }},
};

INSTANTIATE_TEST_SUITE_P(AudioSource, SilentAudioInterrupt, ::testing::ValuesIn(kInterrupts),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SilentAudio, SettingsAreClampedAndNaNIgnored) {
  AudioSourceStage s;
  s.source.SetVolume(1.5f);
  EXPECT_EQ(s.source.Volume(), 1.0f);
  s.source.SetVolume(-1.0f);
  EXPECT_EQ(s.source.Volume(), 0.0f);
  s.source.SetPitch(0.0f);
  EXPECT_EQ(s.source.Pitch(), AudioSource::kMinPitch);
  // NaN leaves the previous value in place, here the minimum that the zero pitch was raised to.
  s.source.SetPitch(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(s.source.Pitch(), AudioSource::kMinPitch);
}

TEST(SilentAudio, InactiveSourceRefusesToPlayWithAWarning) {
  AudioSourceStage s;
  s.object.SetActive(false);
  // Discards earlier log lines, so the single line expected below can only come from Play().
  engine::log::TakeCaptured();
  s.source.Play();
  EXPECT_FALSE(s.source.IsPlaying());
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("speaker"), std::string::npos) << lines[0];
}

// The stage's source is enabled but has never played; being enabled is enough to hold a voice and
// block the switch to a device.
TEST(SilentAudio, OutputCannotSwitchWhileASourceHoldsAVoice) {
  AudioSourceStage s;
  engine::log::TakeCaptured();
  EXPECT_FALSE(s.world.Service<engine::Audio>().OpenDevice());
  EXPECT_FALSE(s.world.Service<engine::Audio>().HasDevice());
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("while audio sources are enabled (1 voices)"), std::string::npos) << lines[0];
}

TEST(AudioSourceContent, AuthoredFieldsLoadAndLimitsApply) {
  contenttest::ContentFixture content;
  // The authored volume of 3 is beyond the limit, so reading back 1 shows that loaded fields are
  // clamped like those set in code.
  content.Write("Speaker", R"({"template": {"name": "Speaker", "components": [{"class": "AudioSource",
    "fields": {"volume": 3, "pitch": 2, "loop": true, "mute": true}}]}})");
  AudioSourceStage s;
  // The store hands back a general resource, and the static_cast is valid because the file written
  // above holds a template.
  auto& copy = engine::Instantiate(static_cast<const engine::Template&>(content.store.Load("Speaker")),
                                   s.world.ActiveScene());
  auto* source = copy.GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Volume(), 1.0f);
  EXPECT_EQ(source->Pitch(), 2.0f);
  EXPECT_TRUE(source->Loop());
  EXPECT_TRUE(source->Mute());
}

TEST(AudioSourceContent, ACopyPlaysTheSameClip) {
  AudioSourceStage s;
  s.source.SetLoop(true);
  auto& copy = engine::Instantiate(s.object, s.world.ActiveScene());
  auto* source = copy.GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->Clip(), s.clip.get());
  source->Play();
  // Five frames are 0.625 s, longer than the clip, so the copy still plays only if the loop
  // setting was copied along with the clip.
  s.Frames(5);
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
