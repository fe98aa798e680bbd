#include <gtest/gtest.h>

#include <vector>
#include <nlohmann/json.hpp>

#include "app/demo/DemoBot.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/CurrencyReward.h"
#include "game/levels/LevelManager.h"
#include "game/levels/StandInLevelOutcome.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace {

using game::EventManager;

// One start of the program on the save file at `path`.
void StartProgram(const std::filesystem::path& path) {
  engine::OpenPlatformStore(path);
  game::StoreSavingType::ResetCachedCountForTests();
  game::LevelManager::ResetStaticStateForTests();
}

// Frames are counted as finished frames: 0 is during the first.
struct Seen {
  std::vector<long long> startPopupAsked;
  long long winPopupAsked = -1;
};

// The player closes the start popup at frame 10, the level's stand-in reports a win at
// frame 20, and the player takes the win popup's next level five frames after it opens.
TEST(GameScene, PlaysALevelToTheWinPopupAndTheNextLevelAndKeepsTheProgress) {
  test::TempDir dir;
  StartProgram(dir / "save.db");
  Seen seen;
  long long frame = 0;
  game::EventDisposal subscriptions;
  game::AddTo(EventManager::Add(game::PopupsEnum::OpenStartGame, [&] { seen.startPopupAsked.push_back(frame); }), subscriptions);
  game::AddTo(EventManager::Add<game::CurrencyReward>(game::PopupsEnum::OpenWinPopup,
                                                      [&](const game::CurrencyReward&) { seen.winPopupAsked = frame; }),
              subscriptions);

  nlohmann::json result = app::RunDemoHeadless("Game", 400, [&](engine::World& world) {
    frame = world.time().FrameCount();
    if (frame == 10) EventManager::Invoke(game::GameStatesEM::StartGame);
    if (frame == 20) world.ActiveScene().FindObjectOfType<game::StandInLevelOutcome>()->Win();
    if (seen.winPopupAsked > 0 && frame == seen.winPopupAsked + 5) EventManager::Invoke(game::MainEnumEvent::NextLevel);
  });

  EXPECT_EQ(seen.startPopupAsked, (std::vector<long long>{0, seen.winPopupAsked + 5}))
      << "the first frame and the next level restart and ask for the start popup";
  const double afterWin = game::ConfigHandler::Game().Delays().AfterWin;
  EXPECT_NEAR(static_cast<double>(seen.winPopupAsked - 20), afterWin * 60, 2) << "the win popup waits AfterWin";
  EXPECT_EQ(result["level"], "Levels/StandIn2");
  EXPECT_EQ(result["levelIndex"], 1);
  EXPECT_EQ(result["levelNumber"], 2);
  EXPECT_EQ(result["started"], false) << "the next level waits for its start popup";

  StartProgram(dir / "save.db");
  EXPECT_EQ(game::SaveSystem::Load("LevelIndex", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("RealLevelIndex", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("PlaysCount", std::string()), "2");
  EXPECT_EQ(game::SaveSystem::Load("WinsCount", std::string()), "1");
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_0", -1), 1);
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_1", -1), 1);

  result = app::RunDemoHeadless("Game", 5);
  EXPECT_EQ(result["level"], "Levels/StandIn2") << "the next start goes on where the player was";
  EXPECT_EQ(game::SaveSystem::Load("PlaysCount", std::string()), "3");
  EXPECT_EQ(game::SaveSystem::Load("ATTEMPT_COUNT_1", -1), 2);
  game::LevelManager::ResetStaticStateForTests();
}

}  // namespace
