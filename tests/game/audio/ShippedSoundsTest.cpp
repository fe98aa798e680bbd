#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundContainer.h"
#include "game/audio/SoundPlayer.h"
#include "game/audio/SoundStage.h"
#include "support/TempDir.h"
#include "support/WaveRecording.h"

namespace {

using game::SoundPlayer;
using gametest::SoundStage;

// The game's sound system over the shipped sounds, without music.
void StartShippedSounds(SoundStage& stage) {
  stage.CopyShipped("Configs");
  stage.CopyShipped("sounds");
  stage.StartSystem(R"("Configs/SoundConfig")");
}

TEST(ShippedSounds, EveryNameTheGamePlaysHasItsClip) {
  SoundStage stage;
  StartShippedSounds(stage);
  for (const char* name : {"Click", "StepPopup", "Win", "Lose", "Upgrade_Successful", "Currency_Added", "EnemyHit",
                           "EnemyDie", "Item_Sold", "Shot", "BackgroundMusic"}) {
    const game::SoundContainer* container = SoundPlayer::getContainer(name);
    ASSERT_NE(container, nullptr) << name;
    ASSERT_EQ(container->clips.size(), 1u) << name;
    ASSERT_NE(container->clips[0], nullptr) << name;
    EXPECT_EQ(container->clips[0]->Name(), name);
    EXPECT_GT(container->Volume, 0.0f) << name;
  }
}

struct RecordingCase {
  const char* name;
  bool soundOn;
};

class ClickRecording : public testing::TestWithParam<RecordingCase> {};

TEST_P(ClickRecording, IsHeardOnlyWithSoundOn) {
#if defined(__SANITIZE_ADDRESS__)
  // The child is forked while the save store's background thread runs, and
  // can then wait for ever on AddressSanitizer's own allocator lock.
  GTEST_SKIP() << "forking beside a running thread deadlocks under AddressSanitizer";
#endif
  test::TempDir dir;
  const std::filesystem::path recording = dir / "out.wav";
  const std::filesystem::path config = test::WaveWriterConfig(dir, recording);
  engine::OpenPlatformStore(dir / "save.db");  // fresh and idle when the child inherits it
  const int outcome = test::InChildProcess([&] {
    setenv("ALSOFT_CONF", config.c_str(), 1);
    SoundStage stage(SoundStage::StoreFile::Inherited);
    if (!stage.world().Service<engine::Audio>().OpenDevice()) return 1;
    StartShippedSounds(stage);
    SoundPlayer::SetSoundEnabled(GetParam().soundOn);
    // A button of the game's UI, pressed: its click plays "Click".
    auto& object = stage.world().ActiveScene().CreateObject("Button");
    object.AddComponent<engine::RectTransform>();
    auto& button = object.AddComponent<engine::Button>();
    button.OnClick().Add([] { SoundPlayer::PlaySoundFx("Click"); });
    button.OnPointerClick(engine::PointerEventData{});
    if (stage.Fx().size() != (GetParam().soundOn ? 1u : 0u)) return 2;
    stage.Frame(0.02);
    // The wave writer mixes in real time on its own thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    return 0;
  });
  ASSERT_EQ(outcome, 0) << "1: no device opened, 2: wrong number of sound objects";

  test::ExpectRecording(recording, GetParam().soundOn);
}

INSTANTIATE_TEST_SUITE_P(ShippedSounds, ClickRecording,
                         testing::Values(RecordingCase{"SoundOn", true}, RecordingCase{"SoundOff", false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
