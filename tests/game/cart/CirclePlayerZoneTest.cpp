/*
 * Checks a circular zone that reports when the player enters or leaves it. The fixture notes the
 * reports in order, the tests move, add or destroy objects and run frames, and Take hands over
 * what came in since the last look.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/cart/CirclePlayerZone.h"
#include "game/cart/MoverStage.h"
#include "game/core/flow/Player.h"

namespace gametest {
namespace {

// A zone of radius 5 around (1, 0, 1) that notes its reports.
struct CircleZone : testing::Test, MoverStage {
  engine::GameObject& zoneObject = Spawn(R"({"name": "Zone", "position": [1, 0, 1], "components": [
      {"class": "CirclePlayerZone", "fields": {"Radius": 5}}]})");
  game::CirclePlayerZone& zone = *zoneObject.GetComponent<game::CirclePlayerZone>();
  std::vector<std::string> reports;

  // Listening starts before any frame runs, so the zone's very first report is noted too.
  CircleZone() {
    zone.Events.PlayerEnter.AddListener([this] { reports.push_back("enter"); });
    zone.Events.PlayerExit.AddListener([this] { reports.push_back("exit"); });
  }
  engine::GameObject& AddPlayer(glm::vec3 at) {
    engine::GameObject& player = world.ActiveScene().CreateObject("Player");
    player.transform().SetPosition(at);
    player.AddComponent<game::Player>();
    return player;
  }
  // Empties the list as it returns it, so a repeated report shows up in the next check.
  std::vector<std::string> Take() { return std::exchange(reports, {}); }
};

TEST_F(CircleZone, ReportsOnlyChangesAndTheRadiusItselfIsOutside) {
  engine::GameObject& player = AddPlayer({1, 0, 1 + 4.9f});
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"enter"});
  EXPECT_TRUE(zone.IsPlayerInZone());
  // The distance is given as a share of the radius: 4.9 / 5 = 0.98.
  EXPECT_NEAR(zone.NormalDistance(), 0.98, 1e-5);
  Frames(3);
  EXPECT_TRUE(Take().empty());

  const struct {
    glm::vec3 at;
    const char* report;
  } moves[] = {{{1, 0, 6}, "exit"}, {{1, 3, 4}, "enter"}, {{-4.5f, 0, 1}, "exit"}, {{1, 0, 1}, "enter"}};
  for (const auto& move : moves) {
    player.transform().SetPosition(move.at);
    Frames(2);
    EXPECT_EQ(Take(), std::vector<std::string>{move.report}) << move.at.x << ", " << move.at.y << ", " << move.at.z;
  }
}

// The first frame reports an exit although nobody had entered, so listeners learn the starting
// state.
TEST_F(CircleZone, WithoutPlayerItIsOutsideFromTheFirstFrame) {
  EXPECT_FALSE(zone.IsPlayerInZone());
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"exit"});
  EXPECT_GT(zone.NormalDistance(), 1);
}

TEST_F(CircleZone, ADestroyedPlayerLeavesTheZone) {
  engine::GameObject& player = AddPlayer({1, 0, 1});
  Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"enter"});
  world.Destroy(player);
  Frames(2);
  EXPECT_EQ(Take(), std::vector<std::string>{"exit"});
}

// The player stands still; the zone moves about 19 units away from it.
TEST_F(CircleZone, FollowsItsOwnObject) {
  AddPlayer({1, 0, 1});
  Frames(1);
  zoneObject.transform().SetPosition({20, 0, 0});
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"enter", "exit"}));
}

}  // namespace
}  // namespace gametest
