/*
 * Runs the music components on a test stage and checks which source plays, with which clip and
 * volume, and whether it is muted. The fixture writes clips and registry entries first; the tests
 * then store settings, load scenes from JSON text, and look at the audio sources that result.
 * Covered are a tune looked up by key, a music object that outlives scene loads, and layers that
 * are played and stopped by name, from code and from authored button callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/audio/BGMusic.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/BackgroundSound.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundStage.h"

namespace {

using game::SoundPlayer;
using gametest::SoundStage;

class MusicTest : public testing::Test {
 protected:
  MusicTest() {
    for (const char* clip : {"Tune", "Drums", "Bass"}) stage.WriteClip(clip, 2.0);
    // The key "BackgroundMusic" differs from its clip "Tune", so a test that finds "Tune" at
    // volume 0.6 knows that the registry was used.
    stage.WriteSounds("Sounds/Test", R"({"Key": "BackgroundMusic", "Volume": 0.6, "clips": ["sounds/Tune"]},
                                        {"Key": "Drums", "Volume": 0.3, "clips": ["sounds/Drums"]},
                                        {"Key": "Bass", "clips": ["sounds/Bass"]})");
  }

  // Puts an AudioSource and the given component on one object, linked by the id "music". The
  // result is one JSON object, and callers join several with commas.
  static std::string MusicObject(const std::string& component) {
    return R"({"name": "Music", "components": [{"class": "AudioSource", "id": "music", "fields": {"loop": true}},
                                               {"class": ")" +
           component + R"(", "fields": {"src": "music"}}]})";
  }
  // Looks only in the active scene and does not check for null, so a scene with a "Music" object
  // has to be loaded first.
  engine::AudioSource& MusicSource() {
    return *stage.world().ActiveScene().Find("Music")->GetComponent<engine::AudioSource>();
  }

  SoundStage stage;
};

// The parameter decides whether the music object comes before or after the system object in the
// scene.
class BackgroundSoundOrder : public MusicTest, public testing::WithParamInterface<bool> {};

TEST_P(BackgroundSoundOrder, StartsWhenTheRegistryIsReadyWhereverItSitsInTheScene) {
  const std::string music = MusicObject("BackgroundSound");
  const std::string system = SoundStage::SystemObject();
  // Drops the lines captured so far, so the loop at the end sees only what this load and frame
  // logged.
  engine::log::TakeCaptured();
  stage.LoadScene(GetParam() ? music + ", " + system : system + ", " + music);
  stage.Frame(0.02);

  const engine::AudioSource& source = MusicSource();
  ASSERT_NE(source.Clip(), nullptr);
  EXPECT_EQ(source.Clip()->Name(), "Tune");
  EXPECT_FLOAT_EQ(source.Volume(), 0.6f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(source.Mute());
  for (const std::string& line : engine::log::TakeCaptured()) {
    // rfind with position 0 matches only at the start of the line, so this rejects lines that
    // begin with "warning".
    EXPECT_NE(line.rfind("warning", 0), 0u) << line;
    EXPECT_NE(line.rfind("error", 0), 0u) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Music, BackgroundSoundOrder, testing::Bool(),
                         [](const auto& p) { return p.param ? "MusicFirst" : "SystemFirst"; });

TEST_F(MusicTest, BackgroundSoundFollowsTheStoredMusicStateOnUpdateMusic) {
  stage.store().SetInt("MusicState", 0);
  stage.LoadScene(SoundStage::SystemObject() + ", " + MusicObject("BackgroundSound"));
  stage.Frame(0.02);
  EXPECT_TRUE(MusicSource().Mute());
  // Music that is switched off is muted but keeps playing, so switching it on again needs no
  // restart.
  EXPECT_TRUE(MusicSource().IsPlaying());

  // Store first, then invoke: the new state takes effect when the events run.
  stage.store().SetInt("MusicState", 1);
  SoundPlayer::InvokeEvents();
  EXPECT_FALSE(MusicSource().Mute());
}

struct MusicEnabledCase {
  const char* name;
  int stored;  // -1: absent
  bool muted;
};

class BackgroundMusicTest : public MusicTest, public testing::WithParamInterface<MusicEnabledCase> {};

TEST_P(BackgroundMusicTest, SurvivesSceneLoadsAndMutesOnlyWhenStoredOff) {
  // For -1 the key is left unset, which tests the default: music is on.
  if (GetParam().stored >= 0) stage.store().SetInt("music_enabled", GetParam().stored);
  stage.LoadScene(R"({"name": "Music", "components": [{"class": "AudioSource"}, {"class": "BackgroundMusic"}]})");
  // Loads a second scene without any music object, so what is found below must have survived the
  // change of scene.
  stage.LoadScene(SoundStage::SystemObject());

  engine::GameObject* music = stage.world().PersistentScene().Find("Music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->GetComponent<engine::AudioSource>()->Mute(), GetParam().muted);
}

INSTANTIATE_TEST_SUITE_P(Music, BackgroundMusicTest,
                         testing::Values(MusicEnabledCase{"Absent", -1, false}, MusicEnabledCase{"On", 1, false},
                                         MusicEnabledCase{"Off", 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MusicTest, BGMusicLoopsOneSourcePerNameAndReusesStoppedOnes) {
  stage.LoadScene(SoundStage::SystemObject() + R"(, {"name": "Layers", "components": [{"class": "BGMusic"}]})");
  // Instance() is dereferenced unchecked, so the scene with the BGMusic component has to be loaded
  // before this.
  game::BGMusic& layers = *game::BGMusic::Instance();
  // Fetches the list anew on each call, because Play can add sources.
  const auto sources = [&] { return layers.gameObject().GetComponents<engine::AudioSource>(); };

  layers.Play("Drums");
  layers.Play("Drums");
  layers.Play("Missing");
  // Playing a name twice keeps one source, and an unknown name adds none.
  ASSERT_EQ(sources().size(), 1u);
  // Refers to the first source and not to the sound, so further down the same variable holds
  // "Bass".
  engine::AudioSource& drums = *sources()[0];
  EXPECT_EQ(drums.Clip()->Name(), "Drums");
  EXPECT_FLOAT_EQ(drums.Volume(), 0.3f);
  EXPECT_TRUE(drums.Loop());
  EXPECT_TRUE(drums.IsPlaying());

  layers.Stop("Drums");
  EXPECT_FALSE(drums.IsPlaying());
  layers.Play("Bass");
  ASSERT_EQ(sources().size(), 1u) << "the stopped source is taken again";
  EXPECT_EQ(drums.Clip()->Name(), "Bass");
  layers.Play("Drums");
  // The only source is busy with "Bass", so "Drums" needs a second one.
  EXPECT_EQ(sources().size(), 2u);

  layers.ClearSounds();
  for (engine::AudioSource* source : sources()) EXPECT_FALSE(source->IsPlaying());
  layers.Play("Drums");
  // ClearSounds stops the sources but leaves them on the object, so the next Play takes one of
  // them and the count stays at two.
  EXPECT_EQ(sources().size(), 2u);
}

// Nothing in code calls the layers: authored callbacks do, by name.
TEST_F(MusicTest, AuthoredCallbacksPlayStopAndClearTheLayers) {
  // Wraps the given callback entries in a Button's onClick list. Several entries are passed as one
  // comma-separated string.
  const auto button = [](const char* name, const char* calls) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"class": "Button", "fields": {"onClick": [)" +
           calls + "]}}]}";
  };
  stage.LoadScene(SoundStage::SystemObject() + R"(, {"name": "Layers", "components": [{"class": "BGMusic", "id": "layers"}]},)" +
                  button("Start", R"({"target": "layers", "method": "Play", "argument": "Drums"},
                                     {"target": "layers", "method": "Play", "argument": "Bass"})") +
                  "," + button("Stop", R"({"target": "layers", "method": "Stop", "argument": "Drums"})") + "," +
                  button("Clear", R"({"target": "layers", "method": "ClearSounds"})"));
  const auto click = [&](const char* name) {
    // Calls the click handler directly, so no canvas, layout or pointer position is involved.
    stage.world().ActiveScene().Find(name)->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
  };
  // Names come in the order of the components, so the comparisons below check the order as well as
  // the contents.
  const auto playing = [&] {
    std::vector<std::string> names;
    for (engine::AudioSource* source : game::BGMusic::Instance()->gameObject().GetComponents<engine::AudioSource>()) {
      if (source->IsPlaying()) names.push_back(source->Clip()->Name());
    }
    return names;
  };

  click("Start");
  // One click runs both authored calls in their listed order, which gives "Drums" the first
  // source.
  EXPECT_EQ(playing(), (std::vector<std::string>{"Drums", "Bass"}));
  click("Stop");
  EXPECT_EQ(playing(), (std::vector<std::string>{"Bass"}));
  click("Clear");
  EXPECT_TRUE(playing().empty());
}

}  // namespace
