/*
 * Checks the track that LegacyRunnerLevelGenerator lays piece by piece along z, and the finish
 * point it announces. A test hands it level data with Initialize, and then drives it through
 * Generate, Update and Clear events on EventManager. Results come back two ways: the z of each
 * piece's centre from ObjectsInGame, and the SetFinishPoint events that the fixture records.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ResourceStore.h"
#include "engine/scene/Transform.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/Player.h"
#include "game/levels/GameElement.h"
#include "game/levels/LegacyRunnerLevelData.h"
#include "game/levels/LegacyRunnerLevelGenerator.h"
#include "game/levels/LevelStage.h"

namespace gametest {
namespace {

using game::EventManager;
using testing::ElementsAre;

// Pieces 10 long (start, finish) and 20 long (middle); the finish piece's point is a child.
class LegacyRunnerTest : public testing::Test, protected LevelStage {
 protected:
  LegacyRunnerTest() {
    Write("Track/Start", R"({"template": {"name": "Start", "components": [{"class": "GameElement", "fields": {"_size": [10, 1, 10]}}]}})");
    Write("Track/Middle", R"({"template": {"name": "Middle", "components": [{"class": "GameElement", "fields": {"_size": [10, 1, 20]}}]}})");
    Write("Track/Finish", R"({"template": {"name": "Finish", "components": [{"class": "GameElement", "fields": {"_size": [10, 1, 10], "_point": "flag"}}],
                                           "children": [{"name": "Flag", "id": "flag", "position": [0, 0, 3]}]}})");
    Scene({"LegacyRunnerLevelGenerator"});
    generator = world.ActiveScene().FindObjectOfType<game::LegacyRunnerLevelGenerator>();
    game::AddTo(EventManager::Add<engine::Transform*>(game::MainEnumEvent::SetFinishPoint,
                                                      [this](engine::Transform* const& point) {
                                                        // A null point means there is no finish any more; it
                                                        // is recorded as -1, which differs from the 53
                                                        // expected of a real one.
                                                        finishPoints.push_back(point ? point->Position().z : -1);
                                                      }),
                subscriptions);
  }

  // Rewrites the same asset path with the given settings. The number goes in as text such as
  // 50.000000, which is valid JSON, and a file of another class would make the reference cast
  // throw.
  const game::LegacyRunnerLevelData& Level(bool randomOrder, float distance) {
    Write("Levels/Runner", R"({"class": "LegacyRunnerLevelData", "fields": {"distance": )" + std::to_string(distance) +
                               R"(, "LevelElements": {"randomOrder": )" + (randomOrder ? "true" : "false") +
                               R"(, "startElement": "Track/Start", "finishElement": "Track/Finish",
                                  "gameElements": ["Track/Middle", "Track/Middle"]}}})");
    return dynamic_cast<const game::LegacyRunnerLevelData&>(Store().Load("Levels/Runner"));
  }

  // Centres in the order the generator keeps its pieces, which after an Update is not the order
  // along z.
  std::vector<float> Pieces() const {
    std::vector<float> at;
    for (const auto& piece : generator->ObjectsInGame()) at.push_back(piece->transform().Position().z);
    return at;
  }

  game::LegacyRunnerLevelGenerator* generator = nullptr;
  std::vector<float> finishPoints;
  // Declared last, so it is destroyed before the list that the handler writes to.
  game::EventDisposal subscriptions;
};

TEST_F(LegacyRunnerTest, AnOrderedTrackLaysEveryPieceEndToEndThenTheFinish) {
  generator->Initialize(Level(false, 50));
  EventManager::Invoke(game::GenerateEnumEM::Generate);
  // start -5..5, middles 5..25 and 25..45, finish 45..55
  EXPECT_THAT(Pieces(), ElementsAre(0, 15, 35, 50));
  // The finish piece's centre is at 50 and its flag sits 3 further on.
  EXPECT_THAT(finishPoints, ElementsAre(53));
}

TEST_F(LegacyRunnerTest, ARandomTrackEndsWithTheFinishOnceItReachesItsDistance) {
  // Both entries in the level's list are the same middle piece, so the random choice cannot change
  // the result.
  generator->Initialize(Level(true, 30));
  EventManager::Invoke(game::GenerateEnumEM::Generate);
  // edges 5, 25, 45: the finish comes once the edge passes 30
  EXPECT_THAT(Pieces(), ElementsAre(0, 15, 35, 50));
  EXPECT_THAT(finishPoints, ElementsAre(53));
}

TEST_F(LegacyRunnerTest, ClearRemovesEveryPieceAndTheFinishPoint) {
  generator->Initialize(Level(false, 50));
  EventManager::Invoke(game::GenerateEnumEM::Generate);
  EventManager::Invoke(game::MainEnumEvent::Clear);
  // The scene is checked after a frame has passed, not straight after the event.
  Frame();
  EXPECT_TRUE(Pieces().empty());
  EXPECT_EQ(world.ActiveScene().Find("Start (Clone)"), nullptr);
  EXPECT_THAT(finishPoints, ElementsAre(53, -1));
}

TEST_F(LegacyRunnerTest, AnUpdateDropsTheFirstPieceOnceItIsFarFromThePlayerAndExtendsTheTrack) {
  generator->Initialize(Level(false, 50));
  EventManager::Invoke(game::GenerateEnumEM::Generate);
  EventManager::Invoke(game::GenerateEnumEM::Update);
  // The start at 0 is not more than 50 past the player at 0; a middle goes at 50 - 5.
  EXPECT_THAT(Pieces(), ElementsAre(0, 15, 35, 50, 45));

  engine::GameObject& player = world.ActiveScene().CreateObject("Player");
  player.transform().SetPosition({0, 0, -60});
  player.AddComponent<game::Player>();  // tells the generator on the bus
  EventManager::Invoke(game::GenerateEnumEM::Update);
  // With the player at -60 the start piece is 60 away, more than 50, and goes. The piece at 15 is
  // 75 away but stays, so one update drops one piece. The new middle goes at 45 - 10 = 35, half a
  // middle's length back from the last piece's centre.
  EXPECT_THAT(Pieces(), ElementsAre(15, 35, 50, 45, 35));
}

}  // namespace
}  // namespace gametest
