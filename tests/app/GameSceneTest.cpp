/*
 * Runs the game scene headless against a save file in a temporary directory and checks which level
 * comes up and what the save holds. A callback run per frame scripts the player's taps, raises
 * events and notes when things happen; the expectations are then checked after the run. Starting
 * the program again on the same file stands for the next launch. LevelManager and VariableTracker
 * keep state outside the world, so they are reset between such launches, which leaves the save
 * file to carry the progress across. The last test plays no level first: it writes the keys of a
 * half-finished move by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/demo/DemoBot.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"
#include "game/core/flow/LevelAdvance.h"
#include "game/core/flow/StoredNumberText.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyReward.h"
#include "game/levels/LevelManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "game/ui/popups/StartGamePopup.h"
#include "game/ui/popups/WinPopup.h"
#include "game/ui/screens/GameScreen.h"
#include "support/DailyRewardTaken.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

using game::EventManager;
using testing::HasSubstr;
using testing::Not;

using test::StartProgram;

// Schedules a tap for the frames after the given one, as the callback that calls it runs inside
// the run it steers. Called at frame 20, it presses at 21 and lifts at 24.
void Tap(engine::ScriptedInputSource& finger, long long frame, glm::vec2 at) {
  finger.Press(frame + 1, at);
  finger.Release(frame + 4, at);
}

// The popup on top of the game screen, if it is a T.
template <class T>
T* TopPopup() {
  // Null covers three cases: no game screen yet, no popup open, or a top popup of another type,
  // which the dynamic_cast turns into null.
  const game::GameScreen* screen = game::GameScreen::Instance();
  if (!screen || screen->CurrentPopupsP().empty()) return nullptr;
  return dynamic_cast<T*>(screen->CurrentPopupsP().back().Get());
}

// Frames are counted as finished frames: 0 is during the first.
struct Seen {
  // A list, since the popup is asked for again when the next level starts and the test checks both
  // times.
  std::vector<long long> startPopupAsked;
  // The value -1 means it has not happened yet, as frame 0 is a real answer.
  long long winPopupAsked = -1;
  long long started = -1;
  long long nextTapped = -1;
  // Starts at -1 so that a reward of zero coins still differs from no reward at all.
  int earned = -1;
  bool startPopupOnTopAtEnd = false;
};

// The player taps the start popup's background at frame 20, the level is won at frame 40, five coins arrive after it, and the player presses the win popup's NEXT button
// half a second after it opens.
TEST(GameScene, PlaysALevelThroughItsPopupsToTheNextLevelAndKeepsTheProgress) {
  constexpr int kCoinsAfterWin = 7;
  engine::log::InitForTests();
  test::TempDir dir;
  StartProgram(dir / "save.db");
  test::TakeTodaysDailyReward();
  auto& coins = dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins"));
  Seen seen;
  // Set by the frame callback and read by the event handlers. A handler that runs during a frame
  // sees the count the last callback left, so a popup asked for in the first frame is noted as 0.
  long long frame = 0;
  engine::ScriptedInputSource finger;
  // Declared after seen and frame, which the handlers capture by reference, so it is destroyed
  // before them.
  game::EventDisposal subscriptions;
  game::AddTo(EventManager::Add(game::PopupsEnum::OpenStartGame, [&] { seen.startPopupAsked.push_back(frame); }),
              subscriptions);
  game::AddTo(EventManager::Add<game::CurrencyReward>(game::PopupsEnum::OpenWinPopup,
                                                      [&](const game::CurrencyReward& reward) {
                                                        seen.winPopupAsked = frame;
                                                        seen.earned = reward.Count;
                                                      }),
              subscriptions);

  nlohmann::json result = app::RunDemoHeadless("Game", 400, [&](engine::World& world) {
    frame = world.time().FrameCount();
    // The world is made inside the run, so the callback is where the finger can be handed to its
    // input.
    if (frame == 1) world.Service<engine::Input>().SetSource(&finger);
    const game::GameLogic* logic = game::GameLogic::Instance();
    // The check for a negative value keeps the first frame at which the level is started; later
    // frames leave it alone.
    if (seen.started < 0 && logic && logic->States()->IsStarted()) seen.started = frame;
    if (frame == 20) {
      // A failed ASSERT here returns from this callback call but does not stop the run, so the
      // later steps and checks still take place.
      ASSERT_NE(TopPopup<game::StartGamePopup>(), nullptr) << "the start popup is open";
      const auto& screen = world.Service<engine::Screen>();
      // Below the hint, clear of the popup's buttons: the dimmed background.
      Tap(finger, frame, {static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2});
    }
    if (frame == 40) EventManager::Invoke(game::MainEnumEvent::Win);
    // The coins have to arrive after Win at frame 40 and before the win popup is asked for,
    // because its reward counts what was gained since the level ended.
    if (frame == 45) coins.SetCount(coins.Count() + kCoinsAfterWin);
    // The first half of the condition matters: while winPopupAsked is still -1, the second half
    // alone would be true at frame 29.
    if (seen.winPopupAsked > 0 && frame == seen.winPopupAsked + 30) {
      ASSERT_NE(TopPopup<game::WinPopup>(), nullptr) << "the win popup is open";
      engine::GameObject* next = world.ActiveScene().Find("NextButton");
      ASSERT_NE(next, nullptr);
      // Aims at the button's rectangle on screen, so the tap follows the button if the layout
      // moves it.
      Tap(finger, frame, next->GetComponent<engine::RectTransform>()->ScreenRect().Center());
      seen.nextTapped = frame;
    }
    if (frame == 399) seen.startPopupOnTopAtEnd = TopPopup<game::StartGamePopup>() != nullptr;
  });

  // The tap scheduled at 20 touches the screen from 21 on, and the level must be running before
  // Win is raised at 40.
  EXPECT_GT(seen.started, 20) << "the tap on the start popup's background starts the level";
  EXPECT_LT(seen.started, 40);
  ASSERT_EQ(seen.startPopupAsked.size(), 2u) << "the first frame and the next level's restart";
  EXPECT_EQ(seen.startPopupAsked[0], 0);
  EXPECT_GT(seen.startPopupAsked[1], seen.nextTapped) << "NEXT restarts as the finger lifts";
  // The finger lifts four frames after nextTapped; one more frame is allowed for the restart.
  EXPECT_LE(seen.startPopupAsked[1], seen.nextTapped + 5);
  const double afterWin = game::ConfigHandler::Game().Delays().AfterWin;
  // AfterWin is in seconds and the run makes 60 frames a second, so the delay is compared in
  // frames, give or take two.
  EXPECT_NEAR(static_cast<double>(seen.winPopupAsked - 40), afterWin * 60, 2) << "the win popup waits AfterWin";
  EXPECT_EQ(seen.earned, kCoinsAfterWin) << "what the coins gained since the end of the level";
  EXPECT_EQ(result["level"], "Levels/Tutorial2");
  // The index counts from zero and the shown number from one, so the second level is index 1 and
  // number 2.
  EXPECT_EQ(result["levelIndex"], 1);
  EXPECT_EQ(result["levelNumber"], 2);
  EXPECT_EQ(result["started"], false) << "the next level waits for its start popup";
  EXPECT_TRUE(seen.startPopupOnTopAtEnd);
  for (const std::string& line : engine::log::TakeCaptured()) EXPECT_THAT(line, Not(HasSubstr("Popup not opened")));

  // From here on the values are read after a new start on the same file, so they must have been
  // saved. The default of -1 matches none of the expected numbers, so a missing key fails.
  StartProgram(dir / "save.db");
  EXPECT_EQ(game::SaveSystem::Load("LevelIndex", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("RealLevelIndex", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("PlaysCount", std::string()), "2");
  EXPECT_EQ(game::SaveSystem::Load("WinsCount", std::string()), "1");
  EXPECT_EQ(game::SaveSystem::Load("LEVELNUM", std::string()), "2");
  // Attempts are counted per level index: one for the level that was won, and one for the next
  // level, which has opened but not started.
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_0", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_1", -1), 1);
  const int defaultReward = 50;  // the win popup's authored fixed reward
  // 7 coins arrived, 7 more are paid as the earned reward and 50 as the fixed one: 64.
  EXPECT_EQ(game::SaveSystem::Load("Currency.Coins", -1), kCoinsAfterWin * 2 + defaultReward)
      << "the coins that arrived, then the same again as the earned reward, then the fixed one";
  const auto passed = game::VariableTracker::TryGetData("Level Passed");
  ASSERT_TRUE(passed.has_value()) << "saved under Analytics.Level Passed";
  EXPECT_EQ(passed->CurrentIntValue, 1);
  EXPECT_EQ(passed->MaxIntValue, 1);

  result = app::RunDemoHeadless("Game", 5);
  EXPECT_EQ(result["level"], "Levels/Tutorial2") << "the next start goes on where the player was";
  // Opening the scene counts as a play and an attempt even though nobody taps the start popup in
  // these five frames.
  EXPECT_EQ(game::SaveSystem::Load("PlaysCount", std::string()), "3");
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_1", -1), 2);
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();
}

// Where the second start of the game scene stands, read from the save and from the level on screen.
struct NextStart {
  nlohmann::json screen;
  int levelIndex;
  int realLevelIndex;
  std::string levelNumber;
  bool held;
};

// Acts as one whole launch: opens the save, runs the scene for a few frames, reads the result,
// then clears the static state for the launch after it. The caller must have cleared what its own
// earlier run left behind. The save stays open on return, so the caller can go on loading keys
// from it.
NextStart StartAgain(const std::filesystem::path& save) {
  StartProgram(save);
  NextStart next;
  next.screen = app::RunDemoHeadless("Game", 5);
  next.levelIndex = game::SaveSystem::Load("LevelIndex", -1);
  next.realLevelIndex = game::SaveSystem::Load("RealLevelIndex", -1);
  next.levelNumber = game::SaveSystem::Load("LEVELNUM", std::string());
  next.held = game::SaveSystem::HasKey(game::LevelAdvance::SaveKey);
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();
  return next;
}

// A phone kills the game while the win popup is up: the won level's rewards are paid, and the
// move to the next level waits for NEXT. The next start goes on with the next level.
TEST(GameScene, AGameKilledOnTheWinPopupGoesOnWithTheNextLevelAndPaysItsRewardsOnce) {
  engine::log::InitForTests();
  test::TempDir dir;
  StartProgram(dir / "save.db");
  test::TakeTodaysDailyReward();
  engine::ScriptedInputSource finger;
  bool winPopupUp = false;
  app::RunDemoHeadless("Game", 300, [&](engine::World& world) {
    const long long frame = world.time().FrameCount();
    if (frame == 1) world.Service<engine::Input>().SetSource(&finger);
    const auto& screen = world.Service<engine::Screen>();
    if (frame == 20) Tap(finger, frame, {static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2});
    if (frame == 40) EventManager::Invoke(game::MainEnumEvent::Win);
    // Looked up at the end of the run, as the test is about stopping while this popup is still
    // open.
    if (frame == 299) winPopupUp = TopPopup<game::WinPopup>() != nullptr;
  });
  ASSERT_TRUE(winPopupUp) << "the run ends with the win popup up and NEXT not pressed";
  // The amount itself is not checked here; it is kept to compare with the balance after the next
  // start.
  const int coinsPaid = game::SaveSystem::Load("Currency.Coins", -1);
  EXPECT_GT(coinsPaid, 0) << "the popup paid the level's rewards";
  // The default is 0, so a key not written yet and a stored 0 both count as not moved.
  ASSERT_EQ(game::SaveSystem::Load("LevelIndex", 0), 0) << "the move itself waits for NEXT";
  // Dropping the static state here plays the part of the kill: the next start has the save file to
  // go by.
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();

  NextStart next = StartAgain(dir / "save.db");
  EXPECT_EQ(next.screen["level"], "Levels/Tutorial2");
  EXPECT_EQ(next.screen["levelNumber"], 2);
  EXPECT_EQ(next.levelIndex, 1);
  EXPECT_EQ(next.realLevelIndex, 1);
  EXPECT_FALSE(next.held);
  EXPECT_EQ(game::SaveSystem::Load("Currency.Coins", -1), coinsPaid) << "nothing paid twice";
  EXPECT_EQ(game::SaveSystem::Load("WinsCount", std::string()), "1");

  next = StartAgain(dir / "save.db");
  EXPECT_EQ(next.screen["level"], "Levels/Tutorial2") << "finished once, not again at every start";
  EXPECT_EQ(next.levelNumber, "2");
}

// The move after NEXT writes the level number, the sequence position and the count of levels
// opened one after another; a kill between any two of them ends in the same place.
TEST(GameScene, AMoveToTheNextLevelCutOffAfterAnyOfItsWritesEndsOnTheNextLevel) {
  // The flags follow the order of the writes, and each case adds one more key to the case before
  // it.
  struct Written {
    const char* what;
    bool levelNumber, levelIndex, realLevelIndex;
  };
  for (const Written& written : {Written{"nothing", false, false, false}, Written{"the level number", true, false, false},
                                 Written{"and the position", true, true, false},
                                 Written{"every key, not the end of the move", true, true, true}}) {
    SCOPED_TRACE(written.what);
    engine::log::InitForTests();
    test::TempDir dir;
    StartProgram(dir / "save.db");
    test::TakeTodaysDailyReward();
    // Puts in the record of a move under way; the flags below then add the keys that were written
    // before the cut.
    game::SaveSystem::Save(game::LevelAdvance::SaveKey, game::LevelAdvanceRecord{0, 0, 1});
    if (written.levelNumber) game::SaveNumberText("LEVELNUM", 2);
    if (written.levelIndex) game::SaveSystem::Save("LevelIndex", 1);
    if (written.realLevelIndex) game::SaveSystem::Save("RealLevelIndex", 1);
    game::LevelManager::ResetStaticStateForTests();

    const NextStart next = StartAgain(dir / "save.db");
    EXPECT_EQ(next.screen["level"], "Levels/Tutorial2");
    // The same result is wanted from each starting point. Finishing the move must set the target
    // rather than add one: where LevelIndex is already 1, adding would give 2.
    EXPECT_EQ(next.levelIndex, 1);
    EXPECT_EQ(next.realLevelIndex, 1);
    EXPECT_EQ(next.levelNumber, "2");
    EXPECT_FALSE(next.held);
  }
}

}  // namespace
