/*
 * Plays the boot from the loader scene to the game scene without drawing, and checks consent,
 * music, progress and the objects that outlive the change of scene. BootStage copies the shipped
 * assets into a temporary folder, puts a tiny game scene in place of the real one and starts the
 * program on a save. Tests may prepare that save before calling Boot, which loads the scene and
 * runs the first frame; after that they step frames and tap. Because the load advances one piece a
 * frame, its progress can be followed exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/FileSceneSource.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/boot/MainHandler.h"
#include "game/core/boot/MainLoader.h"
#include "game/core/events/EventDisposal.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/UiStage.h"
#include "game/ui/popups/LicensePopup.h"
#include "game/ui/screens/LoaderScreen.h"
#include "support/ProgramStart.h"

namespace {

namespace fs = std::filesystem;

// A stand-in for the game scene: a few roots, so that reading it takes a few frames.
constexpr const char* kGameScene = R"({"objects": [{"name": "GameMarker"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})";

// The shipped boot scene over a stand-in game scene, on a save of the test's own, with a finger
// on the screen and one piece of the load read per frame.
struct BootStage : gametest::UiStage {
  // On the save at `save`, or on one of its own.
  explicit BootStage(const fs::path& save = {}) {
    // The copy lets a stage write its own Game scene without touching the shipped assets.
    for (const char* folder : {"Configs", "UI", "Prefabs", "sounds", "fonts", "Currencies", "Shop", "materials"}) {
      fs::copy(fs::path(SE_ASSETS_DIR) / folder, assets / folder, fs::copy_options::recursive);
    }
    fs::create_directories(assets / "scenes");
    fs::copy(fs::path(SE_ASSETS_DIR) / "scenes/Loader.json", assets / "scenes/Loader.json");
    Write("scenes/Game", kGameScene);
    // An empty path means a private save; passing one lets two stages share a save and so act as
    // two starts of the program.
    test::StartProgram(save.empty() ? saves / "save.db" : save);
    world.Service<engine::Screen>().SetSize(720, 1280);
    world.Service<engine::Input>().SetSource(&finger);
    // Reports success without opening a browser on the machine that runs the tests.
    world.Service<engine::Application>().SetUrlLauncher([](const std::string&) { return true; });
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(Store()));
    world.SetAsyncLoadBudget(0);
    // The handler captures this stage, so the subscription is kept in `disposal`, a member of the
    // same stage.
    game::AddTo(game::BaseScreen::PopupOpened.Add([this](game::Popup*) { ++popupsOpened; }), disposal);
  }
  // The world belongs to the base class and outlives `finger`, so Input must drop its pointer
  // first.
  ~BootStage() { world.Service<engine::Input>().SetSource(nullptr); }

  // Separate from the constructor so that a test can save the consent key first.
  void Boot() {
    world.LoadScene("Loader");
    Step();
  }
  // Null unless the last popup on the loader screen is the consent, so it serves for both open and
  // closed checks.
  game::LicensePopup* Consent() const {
    const game::LoaderScreen* screen = game::LoaderScreen::Instance();
    if (!screen || screen->CurrentPopupsP().empty()) return nullptr;
    return dynamic_cast<game::LicensePopup*>(screen->CurrentPopupsP().back().Get());
  }
  // A finger's tap at `at` (screen pixels, origin bottom left), and the frames for it to land.
  void Tap(glm::vec2 at) {
    // Press on frame N+1, release on N+3, then two further frames for the button's handler to take
    // effect.
    const long long frame = world.time().FrameCount();
    finger.Press(frame + 1, at);
    finger.Release(frame + 3, at);
    Step(5);
  }
  void TapButton(const std::string& name) {
    // ASSERT needs a function returning void and leaves only this one; the calling test carries on
    // after a failure.
    ASSERT_NE(Consent(), nullptr);
    engine::GameObject* button = Consent()->gameObject().Find(name);
    ASSERT_NE(button, nullptr) << name;
    Tap(button->GetComponent<engine::RectTransform>()->ScreenRect().Center());
  }
  // Steps until the game scene is up (at most `frames`); the frames it took.
  int StepUntilGame(int frames = 60) {
    // Steps before it looks, so success is at least 1, and -1 means the frames ran out. Callers
    // therefore compare with 0.
    for (int frame = 1; frame <= frames; ++frame) {
      Step();
      if (world.ActiveScene().Name() == "Game") return frame;
    }
    return -1;
  }
  // Refers into the boot scene; fetch it anew and only while that scene is active.
  engine::UiImage& Fill() {
    return *world.ActiveScene().Find("Canvas/Bar/Fill")->GetComponent<engine::UiImage>();
  }
  std::vector<std::string> PercentTexts() {
    std::vector<std::string> texts;
    // The boot scene shows the percentage in two places, and both have to agree.
    for (const char* path : {"Canvas/Percent", "Canvas/Bar/Label"}) {
      texts.push_back(world.ActiveScene().Find(path)->GetComponent<engine::Text>()->GetText());
    }
    return texts;
  }

  test::TempDir saves;
  engine::ScriptedInputSource finger;
  game::EventDisposal disposal;
  int popupsOpened = 0;
};

TEST(Boot, AFreshSaveAsksForTheConsentWhichATapBesideItLeavesOpenAndAcceptGoesOnToTheGame) {
  BootStage stage;
  stage.Boot();
  // Half a second gives the popup time to open before it is looked for.
  stage.StepSeconds(0.5);
  ASSERT_NE(stage.Consent(), nullptr) << "the consent popup is open on the loader screen";

  stage.Tap({360, 40});  // the dimmed background, below the popup's window
  stage.StepSeconds(0.5);
  EXPECT_NE(stage.Consent(), nullptr) << "a tap beside the popup does nothing";
  // HasKey rather than Load, since Load would hide a missing key behind its default.
  EXPECT_FALSE(game::SaveSystem::HasKey(game::LicensePopup::AcceptKey));
  EXPECT_EQ(stage.world.ActiveScene().Name(), "Loader") << "nothing loads before the consent";
  EXPECT_EQ(stage.Fill().FillAmount(), 0.0f);

  stage.TapButton("AcceptButton");
  EXPECT_EQ(game::SaveSystem::Load(game::LicensePopup::AcceptKey, 0), 1);
  EXPECT_GT(stage.StepUntilGame(), 0);
}

TEST(Boot, TheConsentIsAskedOnlyOnceASave) {
  // Owned by the test and not by a stage, so the save is still there for the second start.
  test::TempDir dir;
  {
    // The inner scope ends the first program before the second one opens the same save.
    BootStage first(dir / "save.db");
    first.Boot();
    first.StepSeconds(0.5);
    first.TapButton("AcceptButton");
    ASSERT_GT(first.StepUntilGame(), 0);
    EXPECT_EQ(first.popupsOpened, 1);
  }
  BootStage second(dir / "save.db");
  second.Boot();
  EXPECT_GT(second.StepUntilGame(), 0);
  EXPECT_EQ(second.popupsOpened, 0) << "the next start on the same save goes straight to loading";
}

TEST(Boot, TheMusicLoopStartsWithTheBootSceneAndPlaysOnIntoTheGameScene) {
  BootStage stage;
  stage.Boot();
  stage.StepSeconds(0.5);
  engine::GameObject* music = stage.world.PersistentScene().Find("MainHandler/Music");
  ASSERT_NE(music, nullptr) << "the music outlives the boot scene with the holder";
  // A handle and not a plain pointer, so that the check after the scene change can ask whether the
  // source still exists.
  const engine::Handle<engine::AudioSource> source = music->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(source);
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Name(), "BackgroundMusic");
  EXPECT_TRUE(source->Loop());
  EXPECT_TRUE(source->IsPlaying()) << "playing behind the consent popup";

  stage.TapButton("AcceptButton");
  ASSERT_GT(stage.StepUntilGame(), 0);
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->IsPlaying()) << "still playing in the game scene";
}

TEST(Boot, DecliningQuitsAndLoadsNothing) {
  BootStage stage;
  stage.Boot();
  stage.StepSeconds(0.5);
  stage.TapButton("ExitButton");
  EXPECT_TRUE(stage.world.Service<engine::Application>().QuitRequested());
  // Quitting is only a request here and the world can still be stepped, so a further second shows
  // that no load follows.
  stage.StepSeconds(1);
  EXPECT_EQ(stage.world.ActiveScene().Name(), "Loader");
  EXPECT_FALSE(game::SaveSystem::HasKey(game::LicensePopup::AcceptKey));
}

TEST(Boot, TheBarAndEveryPercentTextFollowTheLoadUntilTheGameSceneReplacesTheBootScene) {
  BootStage stage;
  // With the consent already saved, loading begins without a popup and the fills are recorded from
  // the first frame.
  game::SaveSystem::Save(game::LicensePopup::AcceptKey, 1);
  stage.Boot();
  engine::Handle<game::MainHandler> holder = game::MainHandler::Instance();
  ASSERT_TRUE(holder);
  std::vector<float> fills;
  // The limit of 30 ends the loop if the load never finishes; the assertion on the scene name then
  // fails.
  while (stage.world.ActiveScene().Name() == "Loader" && fills.size() < 30) {
    fills.push_back(stage.Fill().FillAmount());
    // Builds the expected text from the bar itself, rounding to the nearest whole: a fill of 0.456
    // must read 46%.
    const std::string shown = std::to_string(std::lround(fills.back() * 100)) + "%";
    EXPECT_EQ(stage.PercentTexts(), (std::vector<std::string>{shown, shown}));
    stage.Step();
  }
  ASSERT_EQ(stage.world.ActiveScene().Name(), "Game");
  ASSERT_GE(fills.size(), 4u) << "the file, four roots and the references: a piece a frame";
  // Strictly greater: each frame has to move the bar, so a frame without progress fails too.
  for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GT(fills[i], fills[i - 1]) << "frame " << i;
  EXPECT_GT(fills.back(), 0.5f);
  // The last value is read one step before the scenes change, so a full bar is not seen here.
  EXPECT_LT(fills.back(), 1.0f);

  EXPECT_NE(stage.world.ActiveScene().Find("GameMarker"), nullptr);
  EXPECT_EQ(game::MainLoader::Instance(), nullptr) << "the boot scene and its loader are gone";
  EXPECT_EQ(game::LoaderScreen::Instance(), nullptr);
  EXPECT_EQ(game::MainHandler::Instance(), holder.Get()) << "the holder survives the scene change";
  EXPECT_EQ(stage.world.PersistentScene().Find("MainHandler"), &holder->gameObject());
}

TEST(Boot, ALaterHolderRemovesItselfAndTheFirstStays) {
  BootStage stage;
  game::SaveSystem::Save(game::LicensePopup::AcceptKey, 1);
  stage.Boot();
  engine::Handle<game::MainHandler> first = game::MainHandler::Instance();
  // Loading the boot scene again in the same world creates a second MainHandler while the first
  // still sits in the persistent scene.
  stage.world.LoadScene("Loader");
  stage.Step();
  EXPECT_EQ(game::MainHandler::Instance(), first.Get());
  EXPECT_EQ(stage.world.ActiveScene().Find("MainHandler"), nullptr) << "the second holder's object is gone";
  // One root shows that the second holder did not move itself into the persistent scene before it
  // went.
  EXPECT_EQ(stage.world.PersistentScene().Roots().size(), 1u);
}

// A progress from 0 to 1 and the text that both labels must show for it.
struct ProgressCase {
  float progress;
  const char* shown;
};

class BootProgress : public testing::TestWithParam<ProgressCase> {};

TEST_P(BootProgress, ShowsOnTheFillBarAndInWholePerCentInEveryText) {
  BootStage stage;
  // No frame is run after loading, so only the direct ShowProgress call below sets what is read.
  stage.world.LoadScene("Loader");
  game::MainLoader* loader = game::MainLoader::Instance();
  ASSERT_NE(loader, nullptr);
  loader->ShowProgress(GetParam().progress);
  EXPECT_FLOAT_EQ(stage.Fill().FillAmount(), GetParam().progress);
  EXPECT_EQ(stage.PercentTexts(), (std::vector<std::string>{GetParam().shown, GetParam().shown}));
}

// 0.125 is exact in binary and makes a true tie at 12.5, which must round up to 13; 0.456 rounds
// up from 45.6, and 0 and 1 are the ends of the range.
INSTANTIATE_TEST_SUITE_P(Values, BootProgress,
                         testing::Values(ProgressCase{0.456f, "46%"}, ProgressCase{0.0f, "0%"},
                                         ProgressCase{0.125f, "13%"}, ProgressCase{0.9f, "90%"},
                                         ProgressCase{1.0f, "100%"}));

}  // namespace
