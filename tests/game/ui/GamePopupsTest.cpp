/*
 * Plays through the shipped popups' behaviour: which bus events a button, a background tap or a
 * timer raises, what gets saved, and whether the popup goes. Tests open a popup through the stage
 * or with the bus event the game uses, step time past its fade, click, step again and compare
 * `stage.events`, the count of open popups and the save. Opening and closing both take frames, so
 * results are read only after stepping. Changes to a popup's JSON have to come before it is
 * opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundSystem.h"
#include "game/audio/VibrationSettings.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/CurrencyReward.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/GamePopupStage.h"
#include "game/ui/popups/LicensePopup.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupBackground.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/levels/visuals/VisualData.h"
#include "game/levels/visuals/VisualManager.h"
#include "game/ui/popups/TutorialPopup.h"

namespace {

using Events = std::vector<std::string>;

// The level is saved as text and counts as "1" while nothing is stored, so one win on a new save
// gives "2".
std::string LevelNumber() { return game::SaveSystem::Load<std::string>("LEVELNUM", "1"); }

struct GamePopups : ::testing::Test {
  gametest::GamePopupStage stage;

  // Authors `field` of the shipped popup's component (in this test's copy of the assets).
  void SetField(const std::string& popup, const std::string& field, const nlohmann::json& value) const {
    const std::filesystem::path file = stage.assets / "UI" / "Popups" / (popup + ".json");
    // The stream is a temporary and is closed at the end of this statement, before the same file
    // is opened for writing.
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    // Relies on the popup's own component being second in the template's list.
    json["template"]["components"][1]["fields"][field] = value;
    std::ofstream(file) << json.dump();
  }
  void OpenWin(int earned = 5) {
    game::CurrencyReward reward;
    reward.Count = earned;
    // Goes over the bus, as that is how the earned reward travels with the request; the step after
    // it creates the popup.
    game::EventManager::Invoke<game::CurrencyReward>(game::PopupsEnum::OpenWinPopup, reward);
    stage.Step();
  }
};

// Every button of the loop's popups: what it raises, in order, that its popup goes and that
// the tap clicks.
struct ButtonCase {
  // `popup` and `button` are asset and object names; `events` must match in order as well as in
  // content.
  const char* popup;
  const char* button;
  Events events;
};

TEST_F(GamePopups, EachButtonRaisesItsEventsClosesItsPopupAndClicks) {
  const std::vector<ButtonCase> cases = {
      {"WinPopup", "NextButton", {"NextLevel"}},
      {"WinPopup", "RestartButton", {"Restart"}},
      {"LosePopup", "RestartButton", {"Restart"}},
      {"PausePopup", "ResumeButton", {"Pause"}},
      {"PausePopup", "HomeButton", {"Restart", "Pause"}},  // home also resumes, once it is gone
      {"SettingsPopup", "CloseButton", {}},
      {"BonusLevelPopup", "NoThanksButton", {}},
      {"BonusLevelPopup", "PlayButton", {}},
      {"ChestPopup", "NextButton", {}},
      {"Popup_Step_Complete", "ContinueButton", {}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + " " + c.button);
    stage.Open(c.popup, true);
    // Half a second lets the popup finish opening. What it raised and played until then is
    // cleared, so only the button's own effects are left to compare.
    stage.StepSeconds(0.5);
    stage.events.clear();
    stage.TakeClicks();

    stage.Click(c.button);
    // Read before any frame is stepped: the sound has to start within the click itself.
    EXPECT_GE(stage.TakeClicks(), 1);
    // Time for the popup to close. The home button's Pause is raised only at the end of that, so
    // events are compared after it.
    stage.StepSeconds(0.5);
    EXPECT_EQ(stage.events, c.events);
    EXPECT_EQ(stage.OpenPopups(), 0u);
  }
}

TEST_F(GamePopups, TheWinPopupsNextLevelCountsTheLevelOnceHoweverOftenItIsTapped) {
  game::SaveSystem::Save<std::string>("LEVELNUM", "4");
  OpenWin();
  stage.StepSeconds(0.5);
  stage.Click("NextButton");
  // Hits the same popup, which is already closing. If the second tap counted, the level would go
  // from 4 to 6 and NextLevel would be listed twice.
  stage.Click("NextButton");
  stage.StepSeconds(3);
  EXPECT_EQ(stage.events, Events{"NextLevel"});
  EXPECT_EQ(LevelNumber(), "5");
}

TEST_F(GamePopups, TheWinPopupShowsTheFixedRewardNotTheEarnedOne) {
  // Earns 7, a number that differs from the fixed 50, so the label shows which of the two is used.
  OpenWin(7);
  const auto& reward = *stage.screen->CurrentPopupsP().back()->gameObject().Find("Reward");
  EXPECT_EQ(reward.GetComponent<engine::Text>()->GetText(), "50");
}

TEST_F(GamePopups, TheWinPopupLeftAloneMovesOnAfterItsExitTimeOfRealTimeWhileTheGameIsStopped) {
  SetField("WinPopup", "_needExitTime", true);
  // Game time stands still, so a timer that counted scaled time would never end.
  stage.world.time().SetTimeScale(0);
  OpenWin();
  // The timer must not have ended after 1.9 s and must have after 2.1 s, which puts the exit time
  // at about 2 s.
  stage.StepSeconds(1.9);
  EXPECT_TRUE(stage.events.empty()) << "not yet";
  stage.StepSeconds(0.2);
  EXPECT_EQ(stage.events, Events{"NextLevel"});
  EXPECT_EQ(LevelNumber(), "2");
  stage.StepSeconds(1);
  EXPECT_EQ(stage.OpenPopups(), 0u);
}

TEST_F(GamePopups, TheWinPopupsButtonJustBeforeItsExitTimeAdvancesOnce) {
  SetField("WinPopup", "_needExitTime", true);
  OpenWin();
  // Just short of the exit time. The 2 s stepped after the click carry the test past the moment
  // the timer would have ended, where a second advance would show.
  stage.StepSeconds(1.95);
  stage.Click("NextButton");
  stage.StepSeconds(2);
  EXPECT_EQ(stage.events, Events{"NextLevel"});
  EXPECT_EQ(LevelNumber(), "2");
}

TEST_F(GamePopups, TheLosePopupsRestartStopsItsExitTimer) {
  SetField("LosePopup", "_needExitTime", true);
  stage.Open("LosePopup", true);
  stage.StepSeconds(1);
  // Clicked after 1 s; the 3 s that follow go well past the exit time, so a timer still running
  // would add a second Restart.
  stage.Click("RestartButton");
  stage.StepSeconds(3);
  EXPECT_EQ(stage.events, Events{"Restart"});
}

TEST_F(GamePopups, TheLosePopupLeftAloneRestartsAfterItsExitTime) {
  SetField("LosePopup", "_needExitTime", true);
  game::EventManager::Invoke(game::PopupsEnum::OpenLosePopup);
  stage.Step();
  // The same two steps as for the win popup, 1.9 s and then 0.2 s, to enclose the moment the timer
  // ends.
  stage.StepSeconds(1.9);
  EXPECT_TRUE(stage.events.empty());
  stage.StepSeconds(0.2);
  EXPECT_EQ(stage.events, Events{"Restart"});
}

TEST_F(GamePopups, EndPopupsIgnoreTapsOnTheirBackground) {
  OpenWin();
  game::EventManager::Invoke(game::PopupsEnum::OpenLosePopup);
  stage.Step();
  // Taps the background of both open popups, so the count of 2 below shows that neither was
  // closed.
  for (const auto& background : stage.screen->CurrentPanelsP()) {
    background->Button()->OnPointerClick(engine::PointerEventData{});
  }
  stage.StepSeconds(0.5);
  EXPECT_EQ(stage.OpenPopups(), 2u);
}

TEST_F(GamePopups, ATapOnTheStartPopupsBackgroundClosesItAndStartsTheGame) {
  game::EventManager::Invoke(game::PopupsEnum::OpenStartGame);
  stage.Step();
  // Exactly one, so no other popup came up with it; the last background is then the start popup's.
  ASSERT_EQ(stage.OpenPopups(), 1u);
  stage.StepSeconds(0.5);
  // Opening and waiting alone must not start the game; only the tap does.
  EXPECT_TRUE(stage.events.empty());
  stage.screen->CurrentPanelsP().back()->Button()->OnPointerClick(engine::PointerEventData{});
  stage.StepSeconds(0.5);
  EXPECT_EQ(stage.events, Events{"StartGame"});
  EXPECT_EQ(stage.OpenPopups(), 0u);
}

TEST_F(GamePopups, TheStartPopupsSettingsButtonOpensSettingsOverIt) {
  game::EventManager::Invoke(game::PopupsEnum::OpenStartGame);
  stage.Step();
  // Drops the sounds of opening, so the 2 below belong to this one tap.
  stage.TakeClicks();
  stage.Click("SettingsButton");
  EXPECT_EQ(stage.TakeClicks(), 2) << "its own click and the screen's";
  // The settings popup is created in the frame after the click.
  stage.Step();
  ASSERT_EQ(stage.OpenPopups(), 2u);
  EXPECT_NE(dynamic_cast<game::SettingsPopup*>(stage.screen->CurrentPopupsP().back().Get()), nullptr);
  EXPECT_TRUE(stage.events.empty()) << "the level has not started";
}

TEST_F(GamePopups, ThePausePopupClosedByItsBackgroundResumesTheGame) {
  stage.Open("PausePopup");
  stage.StepSeconds(0.5);
  stage.screen->CurrentPanelsP().back()->Button()->OnPointerClick(engine::PointerEventData{});
  stage.StepSeconds(0.5);
  // The popup was opened directly, without a Pause event, so the single one listed comes from
  // closing it. The same event serves for pausing and for resuming.
  EXPECT_EQ(stage.events, Events{"Pause"});
  EXPECT_EQ(stage.OpenPopups(), 0u);
}

TEST_F(GamePopups, TheSettingsTogglesSwitchAndShowTheStoredStateAndTwiceComeBack) {
  // Both settings are stored before the popup opens, so the toggles start from a known state and
  // do not depend on defaults.
  game::SoundSystem::SetSoundEnabledPersistent(true);
  game::VibrationSettings::SetVibration(stage.world.Service<engine::Haptics>(), true);
  game::Popup& popup = stage.Open("SettingsPopup");
  stage.StepSeconds(0.5);
  engine::GameObject& soundOn = *popup.gameObject().Find("Window/SoundRow/SoundToggle/On");
  engine::GameObject& vibrationOn = *popup.gameObject().Find("Window/VibrationRow/VibrationToggle/On");
  EXPECT_TRUE(soundOn.ActiveSelf());
  EXPECT_TRUE(vibrationOn.ActiveSelf());

  stage.Click("SoundToggle");
  stage.Click("VibrationToggle");
  // Each toggle is checked in the stored value and in its On picture; vibration also in the
  // haptics service, which has to follow at once.
  EXPECT_FALSE(game::SoundSystem::SoundEnabledPersistent());
  EXPECT_FALSE(soundOn.ActiveSelf());
  EXPECT_FALSE(game::VibrationSettings::VibrationState());
  EXPECT_FALSE(stage.world.Service<engine::Haptics>().IsActive());
  EXPECT_FALSE(vibrationOn.ActiveSelf());
  // Counts off whatever played so far, so the single click below is the one made by turning sound
  // back on.
  stage.TakeClicks();

  stage.Click("SoundToggle");
  EXPECT_EQ(stage.TakeClicks(), 1) << "the click after sound is back on";
  stage.Click("VibrationToggle");
  EXPECT_TRUE(game::SoundSystem::SoundEnabledPersistent());
  EXPECT_TRUE(soundOn.ActiveSelf());
  EXPECT_TRUE(game::VibrationSettings::VibrationState());
  EXPECT_TRUE(vibrationOn.ActiveSelf());
}

TEST_F(GamePopups, TheSettingsNextLookButtonStepsThroughTheVisualVariants) {
  stage.Open("SettingsPopup");
  stage.StepSeconds(0.5);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // Three clicks go once round the looks: the third wraps from the last one back to Default.
    stage.Click("NextLookButton");
    seen.push_back(game::VisualManager::SelectedVisual()->Path());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Visuals/Autumn", "Visuals/Winter", "Visuals/Default"}));
}

TEST_F(GamePopups, TheConsentIsRememberedOnAcceptTheTermsOpenInTheBrowserAndExitQuits) {
  std::vector<std::string> opened;
  auto& application = stage.world.Service<engine::Application>();
  // Takes the place of opening a browser: the address is only noted, and true reports success.
  application.SetUrlLauncher([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  stage.Open("LicensePopup", true);
  stage.StepSeconds(0.5);
  stage.Click("TermsButton");
  // Stops the test if nothing was opened, as the next line reads the first entry.
  ASSERT_EQ(opened.size(), 1u);
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
  // Reading the terms must not count as accepting them.
  EXPECT_FALSE(game::SaveSystem::HasKey(game::LicensePopup::AcceptKey));

  stage.Click("ExitButton");
  // Quitting is only requested, so the popup stays up and the same test can go on to accept.
  EXPECT_TRUE(application.QuitRequested());

  stage.Click("AcceptButton");
  // The fallback is 0, so a 1 can only come from the save.
  EXPECT_EQ(game::SaveSystem::Load(game::LicensePopup::AcceptKey, 0), 1);
  stage.StepSeconds(0.5);
  EXPECT_EQ(stage.OpenPopups(), 0u);
}

struct TutorialFixture : GamePopups {
  engine::ScriptedInputSource input;
  TutorialFixture() { stage.world.Service<engine::Input>().SetSource(&input); }
  // The world keeps a pointer to `input`, which is destroyed before the base fixture's stage; it
  // is cleared here while both still exist.
  ~TutorialFixture() override { stage.world.Service<engine::Input>().SetSource(nullptr); }
  void TapNextFrame() {
    // Stamps the tap for the coming frame and its release for the one after; nothing happens until
    // the test steps.
    const long long frame = stage.world.time().FrameCount() + 1;
    input.Press(frame, {360, 640});
    input.Release(frame + 1, {360, 640});
  }
};

TEST_F(TutorialFixture, TheTutorialPausesOnceItsPromptIsShownAndATapResumesAndClosesIt) {
  auto& tutorial = static_cast<game::TutorialPopup&>(stage.Open("TutorialPopup"));
  // The tutorial needs one more frame after its creation before it counts as started.
  stage.Step();
  EXPECT_TRUE(tutorial.IsStarted());
  EXPECT_TRUE(tutorial.gameObject().Find("Window/TapsPrompt")->ActiveSelf()) << "the configured scheme's prompt";
  EXPECT_FALSE(tutorial.gameObject().Find("Window/SwipePrompt")->ActiveSelf());
  stage.StepSeconds(0.5);
  // Half a second later the prompt is fully shown, and only then is the game paused.
  EXPECT_EQ(stage.events, Events{"Pause"});

  TapNextFrame();
  stage.StepSeconds(0.5);
  // The second Pause is the tap's and lifts the first, so the game runs again when the popup is
  // gone.
  EXPECT_EQ(stage.events, (Events{"Pause", "Pause"}));
  EXPECT_EQ(stage.OpenPopups(), 0u);
}

TEST_F(TutorialFixture, ATapBeforeThePromptIsShownLeavesTheGameRunning) {
  stage.Open("TutorialPopup");
  // Scripted right after opening, before the half second that the prompt needs. A Pause raised
  // after the tap would have nothing left to lift it, so the list has to stay empty.
  TapNextFrame();
  stage.StepSeconds(0.5);
  EXPECT_TRUE(stage.events.empty()) << "no pause left behind";
  EXPECT_EQ(stage.OpenPopups(), 0u);
}

}  // namespace
