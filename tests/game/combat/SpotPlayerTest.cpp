/*
 * Drives a spotter through frames and checks which of its two events fire, and on which frame.
 * Listeners added in the fixture's constructor write each event and its frame number into one
 * list, which the tests compare. Play has to be started with PlayLevel and the enemy moved on
 * screen before anything is reported.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/cart/MoverStage.h"
#include "game/cart/ScreenBoundStage.h"
#include "game/combat/SpotPlayer.h"

namespace gametest {
namespace {

// An enemy behind the screen's bottom edge, spotting after half a second.
struct Spotting : testing::Test, MoverStage {
  Spotting() {
    Spawn(kScreenBound);
    spotter.OnSpotStarted.AddListener([this] { reports.push_back("started at " + std::to_string(Now())); });
    spotter.OnSpoted.AddListener([this] { reports.push_back("spoted at " + std::to_string(Now())); });
  }
  int Now() const { return static_cast<int>(world.time().FrameCount()); }

  engine::GameObject& enemy = Spawn(R"({"name": "Enemy", "position": [0, 0, -20], "components": [
      {"class": "SpotPlayer", "fields": {"_spotDelay": 0.5}}]})");
  game::SpotPlayer& spotter = *enemy.GetComponent<game::SpotPlayer>();
  std::vector<std::string> reports;
};

TEST_F(Spotting, OnScreenDuringPlayItSpotsOnceThenReactsAfterTheDelay) {
  PlayLevel();
  Frames(3);
  EXPECT_TRUE(reports.empty()) << "off screen";

  enemy.transform().SetPosition({0, 0, 0});
  // The move is noticed by the next frame, so that frame's number is expected.
  const int seen = Now() + 1;
  Frames(1);
  ASSERT_EQ(reports, std::vector<std::string>{"started at " + std::to_string(seen)});
  Seconds(0.5);
  // Adding 0.5 before the cast rounds to the nearest frame: with a step of 0.02, 25.5 becomes 25.
  const int reacted = seen + static_cast<int>(0.5 / Step() + 0.5);
  EXPECT_EQ(reports, (std::vector<std::string>{"started at " + std::to_string(seen), "spoted at " + std::to_string(reacted)}));

  // Out of view and back: it has spotted already.
  enemy.transform().SetPosition({0, 0, -20});
  Frames(2);
  enemy.transform().SetPosition({0, 0, 0});
  Seconds(1);
  EXPECT_EQ(reports.size(), 2u);
}

TEST_F(Spotting, OutsidePlayItWaits) {
  enemy.transform().SetPosition({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(reports.empty()) << "the level has not started";
  EXPECT_FALSE(spotter.IsSpoted());
  // The enemy is already in view, so starting play is enough.
  PlayLevel();
  Frames(1);
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
}  // namespace gametest
