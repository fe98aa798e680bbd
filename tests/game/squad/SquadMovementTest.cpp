/*
 * Drives the squad with simulated touches and reads the resulting velocity from its Rigidbody. A
 * press and a drag deflect the stick, and one more frame lets the movement turn that into a
 * velocity. The same press starts the level, and ending the level or raising Merged changes what
 * the next frame does to the body.
 */
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadContent.h"
#include "game/squad/StickStage.h"

namespace gametest {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The whole squad, at speed 5 with `movement` added to its movement's fields, behind the
// real stick with sensitivity 1; the first touch starts the level.
struct MovementStage : StickStage {
  // The callback runs inside StickStage's constructor, before the stage starts, so it writes to
  // the stage it is given. The text in movement is pasted right after the speed and must begin
  // with a comma.
  explicit MovementStage(const std::string& movement = "", std::vector<int> ladder = {1})
      : StickStage("", "[1, 1]", 1, [movement, ladder](StickStage& stage) {
          WriteSquadContent(stage, ladder);
          return SquadTemplate(movement);
        }) {}
  engine::Rigidbody& Body() { return Get<engine::Rigidbody>("Squad"); }
  // Drags the stick from its centre by `offset` pixels and lets the squad see it.
  void Steer(glm::vec2 offset) {
    Press(kCentre);
    DragTo(kCentre + offset);
    Frame();
  }
};

struct MovementCase {
  const char* name;
  std::string movement;
  std::vector<int> ladder;
  glm::vec2 offset;
  glm::vec3 velocity;
};

class SquadVelocity : public testing::TestWithParam<MovementCase> {};

TEST_P(SquadVelocity, IsTheStickTimesTheSpeedOnTheGround) {
  const MovementCase& c = GetParam();
  MovementStage stage(c.movement, c.ladder);
  stage.Steer(c.offset);
  ASSERT_EQ(stage.Count("StartGame"), 1);
  ExpectNear(stage.Body().Velocity(), c.velocity, c.name);
}

// The stick's radius is 100 pixels, so 300 to the right counts as 1 and gives 5. The offset {60,
// 80} is 100 long, a deflection of (0.6, 0.8): x gives 0.6 * 5 = 3, and the blocked z gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, SquadVelocity,
    testing::Values(MovementCase{"FullRight", "", {1}, {300, 0}, {5, 0, 0}},
                    MovementCase{"FullUpIsAhead", "", {1}, {0, 300}, {0, 0, 5}},
                    MovementCase{"XBlocked", R"(, "IsAllowedXAxis": false)", {1}, {300, 0}, {0, 0, 0}},
                    MovementCase{"ZBlockedKeepsX", R"(, "IsAllowedZAxis": false)", {1}, {60, 80}, {3, 0, 0}},
                    MovementCase{"AnEmptySquadStands", "", {0}, {300, 0}, {0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SquadMovement, OutsidePlayTheBodyKeepsItsVelocity) {
  MovementStage stage;
  stage.Steer({300, 0});
  ExpectNear(stage.Body().Velocity(), {5, 0, 0}, "steered");
  game::EventManager::Invoke(game::GameStatesEM::EndGame);
  // Differs from both the steered velocity and zero, so steering on or stopping the body would
  // show.
  stage.Body().SetVelocity({0, 0, 7});
  stage.Frame();
  ExpectNear(stage.Body().Velocity(), {0, 0, 7}, "the stick still deflected, but the level is over");
}

TEST(SquadMovement, AMergeHoldsTheSquadStill) {
  MovementStage stage;
  stage.Steer({300, 0});
  // Raised by hand: no characters merge here, the event alone starts the hold.
  stage.Get<game::Squad>("Squad").Merged.Invoke();
  stage.Frame();
  ExpectNear(stage.Body().Velocity(), {0, 0, 0}, "held");
}

}  // namespace
}  // namespace gametest
