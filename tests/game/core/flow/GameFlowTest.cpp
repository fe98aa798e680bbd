/*
 * Runs the game flow through start, win, loss, restart, next level and pause, and checks it from
 * outside. Tests raise events through EventManager, then compare the stage's event log, the
 * probe's calls, the saved counters and GameLogic's state. TakeEvents and WiringProbe::Take both
 * empty what they return, so an expectation covers just what happened since the last take.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/FlowStage.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"
#include "game/core/flow/GlobalParameters.h"
#include "game/core/flow/PlayerStats.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveSystem.h"

namespace gametest {
namespace {

using game::EventManager;
using game::GameStatesEM;
using game::MainEnumEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class GameFlowTest : public testing::Test, protected FlowStage {
 protected:
  game::GameLogic& Logic() { return *game::GameLogic::Instance(); }
  bool IsStarted() { return Logic().States()->IsStarted(); }
  // Closes the start popup as a tap on its background does.
  void Play() {
    EventManager::Invoke(GameStatesEM::StartGame);
    TakeEvents();
  }
  // Runs frames until the wanted time is covered, counting 0.02 s for each: 2.9 s takes 145.
  // Repeated addition of 0.02 drifts, and without the small tolerance a sum just short of the
  // target would cost an extra frame.
  void Seconds(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 0.02) Frame();
  }
};

TEST_F(GameFlowTest, TheFirstFramePreparesTheLevelAndAsksForTheStartPopup) {
  Start();
  // The prepare events carry no level here; LevelLoaded follows after PrepareGame, and the start
  // popup is asked for last.
  EXPECT_THAT(TakeEvents(), ElementsAre("SetPlayer", "Clear", "PrepareLevel none", "PreparePlayer none", "SetPlayer",
                                        "PrepareGame", "LevelLoaded", "OpenStartGame"));
  EXPECT_EQ(game::LevelManager::CurrentLevelData()->Path(), "Levels/M0");
  EXPECT_FALSE(IsStarted());
  EXPECT_EQ(game::PlayerStats::PlaysCount(), 1);
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_0", 0), 1);
  Frame();
  EXPECT_EQ(OpenPopups(), 1);
  Play();
  EXPECT_TRUE(IsStarted());
  EXPECT_THAT(WiringProbe::Take(), ElementsAre("Listeners.Ping"));
  EventManager::Invoke(MainEnumEvent::Fail);
  EXPECT_THAT(WiringProbe::Take(), ElementsAre("Listeners.Count(0)"));
}

TEST_F(GameFlowTest, AWinCountsOnceAndOpensOneWinPopupAfterItsDelay) {
  Start();
  Play();
  EventManager::Invoke(MainEnumEvent::Win);
  // The first win ends play, so the second finds no level in progress and adds neither an event
  // nor a count.
  EventManager::Invoke(MainEnumEvent::Win);
  EXPECT_THAT(TakeEvents(), ElementsAre("EndGame", "OnWin"));
  EXPECT_FALSE(IsStarted());
  EXPECT_EQ(game::PlayerStats::WinsCount(), 1);
  // This stops short of the 3 s delay, and 0.2 s more passes it. The 5 s after that would reveal a
  // second popup.
  Seconds(2.9);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  Seconds(0.2);
  EXPECT_THAT(TakeEvents(), ElementsAre("OpenWinPopup"));
  Seconds(5);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(GameFlowTest, WinsAndFailsOutsideALevelBeingPlayedAreIgnored) {
  Start();
  TakeEvents();
  EventManager::Invoke(MainEnumEvent::Win);
  EventManager::Invoke(MainEnumEvent::Fail);
  // Longer than both delays (3 s and 2 s), so a popup scheduled by mistake would show in the log.
  Seconds(4);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_EQ(game::PlayerStats::WinsCount(), 0);
  EXPECT_FALSE(Logic().IsLoseInProgress());
}

TEST_F(GameFlowTest, ALossHoldsUntilTheFrameOfTheNextRestartEnds) {
  Start();
  Play();
  EventManager::Invoke(MainEnumEvent::Fail);
  EventManager::Invoke(MainEnumEvent::Win);  // the finish fight's win, late
  EXPECT_THAT(TakeEvents(), ElementsAre("EndGame", "OnFail"));
  EXPECT_TRUE(Logic().IsLoseInProgress());
  EXPECT_EQ(game::PlayerStats::WinsCount(), 0);
  Seconds(2.02);
  EXPECT_THAT(TakeEvents(), ElementsAre("OpenLosePopup"));

  EventManager::Invoke(MainEnumEvent::Restart);  // the lose popup's retry
  // Raising Restart does not clear the flag at once; it holds until the next frame has run.
  EXPECT_TRUE(Logic().IsLoseInProgress());
  Frame();
  EXPECT_FALSE(Logic().IsLoseInProgress());
  EXPECT_EQ(game::PlayerStats::PlaysCount(), 2);
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_0", 0), 2);
}

TEST_F(GameFlowTest, NextLevelAdvancesAndCountsAnAttemptAtTheNewLevel) {
  Start();
  Play();
  EventManager::Invoke(MainEnumEvent::Win);
  EventManager::Invoke(MainEnumEvent::NextLevel);
  EXPECT_EQ(game::LevelManager::CurrentLevelIndex(), 1);
  EXPECT_EQ(game::LevelManager::CurrentLevelData()->Path(), "Levels/M1");
  // Attempts are saved under a key with the level's index, so the first level keeps its 1 and the
  // second begins its own count, while PlaysCount runs on over both and reaches 2.
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_0", 0), 1);
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_1", 0), 1);
  EXPECT_EQ(game::GlobalParameters::AttemptCount(), 1);
  EXPECT_EQ(game::PlayerStats::PlaysCount(), 2);
  // The win popup of the level before still opens after its delay.
  TakeEvents();
  Seconds(3.02);
  EXPECT_THAT(TakeEvents(), ElementsAre("OpenWinPopup"));
}

TEST_F(GameFlowTest, TwoPausesLeaveThePauseOffAndOpenThePausePopupOnce) {
  Start();
  Frame();
  // The start popup is already open, so the pause popup is measured against this number.
  const int before = OpenPopups();
  EventManager::Invoke(MainEnumEvent::Pause);
  EXPECT_TRUE(Logic().States()->IsPaused());
  Frame();
  EXPECT_EQ(OpenPopups(), before + 1);
  EventManager::Invoke(MainEnumEvent::Pause);
  EXPECT_FALSE(Logic().States()->IsPaused());
  Frame();
  EXPECT_EQ(OpenPopups(), before + 1);
}

TEST_F(GameFlowTest, CountersKeepTheirTextAndReadBadTextAsTheDefault) {
  game::SaveSystem::Save("WinsCount", std::string("4"));
  game::SaveSystem::Save("LEVELNUM", std::string("x"));
  EXPECT_EQ(game::PlayerStats::WinsCount(), 4);
  // "x" is no number, so the getter gives 1, but the saved text stays as it was until the setter
  // replaces it.
  EXPECT_EQ(game::GlobalParameters::DoubleLevelNumber(), 1);
  EXPECT_EQ(game::SaveSystem::Load("LEVELNUM", std::string()), "x");
  game::GlobalParameters::SetDoubleLevelNumber(2.5);
  EXPECT_EQ(game::SaveSystem::Load("LEVELNUM", std::string()), "2.5");
}

TEST_F(GameFlowTest, ACheckerEnabledDuringPlayFiresAtOnceAndOnEveryLaterStart) {
  Write("Checker", R"({"template": {"name": "Checker", "components": [
      {"class": "WiringProbe", "id": "probe"},
      {"class": "GameStartedChecker", "fields": {"GameStarted": [{"target": "probe", "method": "Ping"}],
                                                 "GameEnded": [{"target": "probe", "method": "Count", "argument": 0}]}}]}})");
  Start();
  Play();
  // Drops the ping that Play caused, so the next take shows the checker alone.
  WiringProbe::Take();
  // The name is kept because the probe logs it, as in "Checker.Ping"; the reference cast throws if
  // the asset is no template.
  engine::Instantiate(dynamic_cast<const engine::Template&>(Store().Load("Checker")), world.ActiveScene(),
                      {.keepName = true});
  EXPECT_THAT(WiringProbe::Take(), ElementsAre("Checker.Ping"));
  EventManager::Invoke(MainEnumEvent::Win);
  EventManager::Invoke(MainEnumEvent::Restart);
  EventManager::Invoke(GameStatesEM::StartGame);
  // The win is heard as Count(0) and the new start as Ping, both times by the scene's listener
  // before the checker that was added later.
  EXPECT_THAT(WiringProbe::Take(),
              ElementsAre("Listeners.Count(0)", "Checker.Count(0)", "Listeners.Ping", "Checker.Ping"));
}

}  // namespace
}  // namespace gametest
