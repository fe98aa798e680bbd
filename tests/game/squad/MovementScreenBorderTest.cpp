/*
 * Checks that MovementScreenBorder shortens a movement step so that position plus step stays
 * within the bounds ScreenBound reports. The fixture spawns an object for the bounds and a squad
 * carrying the border alone, and the tests pass OverrideDirection a position and a step that it
 * rewrites in place.
 */
#include <gtest/gtest.h>

#include "game/cart/MoverStage.h"
#include "game/cart/ScreenBound.h"
#include "game/cart/ScreenBoundStage.h"
#include "game/squad/MovementScreenBorder.h"

namespace gametest {
namespace {

struct ScreenBorder : testing::Test, MoverStage {
  engine::GameObject& view = Spawn(kScreenBound);
  game::MovementScreenBorder& border =
      *Spawn(R"({"name": "Squad", "components": [{"class": "MovementScreenBorder"}]})").GetComponent<game::MovementScreenBorder>();
  // Members are initialised in declaration order, so the bound is read after kScreenBound has been
  // spawned.
  const game::ScreenBound::Bound& bound = game::ScreenBound::GetBound();
};

TEST_F(ScreenBorder, HoldsTheNextStepInsideTheVisibleGround) {
  const float right = bound.RightUpBound.x;
  const float left = bound.LeftDownBound.x;
  // The third case starts 1 unit inside the left edge and asks for -5, so x comes back as -1.
  const struct {
    glm::vec3 at;
    glm::vec3 dir;
    glm::vec3 expected;
    const char* what;
  } cases[] = {
      {{right, 0, 0}, {3, 0.5f, 2}, {0, 0.5f, 2}, "at the right edge pushing right: z and height go on"},
      {{0, 0, 0}, {1, 0, -1}, {1, 0, -1}, "well inside: unchanged"},
      {{left + 1, 0, 0}, {-5, 0, 0}, {-1, 0, 0}, "stops at the left edge"},
      {{0, 0, bound.RightUpBound.z - 1}, {0, 0, 4}, {0, 0, 1}, "stops at the far edge"},
  };
  for (const auto& c : cases) {
    glm::vec3 dir = c.dir;
    border.OverrideDirection(c.at, dir);
    EXPECT_NEAR(dir.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_EQ(dir.y, c.expected.y) << c.what;
    EXPECT_NEAR(dir.z, c.expected.z, 1e-4f) << c.what;
  }
}

TEST_F(ScreenBorder, DisabledItChangesNothing) {
  border.SetEnabled(false);
  glm::vec3 dir{3, 0, 2};
  border.OverrideDirection({bound.RightUpBound.x, 0, 0}, dir);
  EXPECT_EQ(dir, glm::vec3(3, 0, 2));
}

}  // namespace
}  // namespace gametest
