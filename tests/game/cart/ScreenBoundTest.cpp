/*
 * Checks the area of ground that the camera sees, and the checkers that report when their object
 * comes into it. ScreenBound is asked through static functions that answer for the one in the
 * scene, so the fixture spawns one first, while the tests of its absence build a bare stage. The
 * expected numbers follow from the camera in kScreenBound.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/cart/MoverStage.h"
#include "game/cart/ScreenBound.h"
#include "game/cart/ScreenBoundChecker.h"
#include "game/cart/ScreenBoundStage.h"
#include "game/cart/ScreenBoundCheckerWithDeadZone.h"

namespace gametest {
namespace {

using game::ScreenBound;

constexpr const char* kBound = kScreenBound;

struct ScreenBoundTest : testing::Test, MoverStage {
  ScreenBoundTest() { Spawn(kBound); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Each corner is where the ray through a screen point meets y = 0. The top edge looks down at 45 -
// 30 = 15 degrees, so it lands at z = -10 + 10 / tan 15 = 27.32. The width grows with distance,
// from 2.91 on either side at the bottom edge to 10.87 at the top.
TEST_F(ScreenBoundTest, TheSixCornersLieOnTheGroundUnderTheScreenPoints) {
  Frames(1);
  const ScreenBound::Bound& b = ScreenBound::GetBound();
  ExpectNear(b.LeftDownBound, {-2.9117f, 0, -7.3205f}, "(0, 0)");
  ExpectNear(b.RightDownBound, {2.9117f, 0, -7.3205f}, "(w, 0)");
  ExpectNear(b.LeftUpBound, {-7.7079f, 0, 13.5652f}, "(0, 0.85 h)");
  ExpectNear(b.RightUpBound, {7.7079f, 0, 13.5652f}, "(w, 0.85 h)");
  ExpectNear(b.LeftUpBoundUnscaled, {-10.8667f, 0, 27.3205f}, "(0, h)");
  ExpectNear(b.RightUpBoundUnscaled, {10.8667f, 0, 27.3205f}, "(w, h)");
}

TEST_F(ScreenBoundTest, FollowsTheCameraEveryFrame) {
  Frames(1);
  world.ActiveScene().Find("Camera")->transform().Translate({5, 0, 3});
  Frames(1);
  // The corner moves by the camera's own shift: -2.9117 + 5 = 2.0883 and -7.3205 + 3 = -4.3205.
  ExpectNear(ScreenBound::GetBound().LeftDownBound, {2.0883f, 0, -4.3205f}, "moved with the camera");
}

// Seen from above the area is a trapezoid that ends at the 0.85 line, not at the top of the
// screen. At z = 0 it reaches about 4.6 to either side, so x = -6 is outside although the upper
// corners lie at 7.71. At z = 8 it reaches about 6.4, so x = 5 is inside.
TEST_F(ScreenBoundTest, TheLowerPartOfTheViewIsInsideItsEdgesIncluded) {
  const ScreenBound::Bound& b = ScreenBound::GetBound();
  ASSERT_EQ(b.LeftDownBound.z, b.RightDownBound.z) << "a level bottom edge, so a point can lie exactly on it";
  const struct {
    glm::vec3 p;
    bool inside;
    const char* what;
  } cases[] = {
      {{0, 0, b.LeftDownBound.z}, true, "on the bottom edge line"},
      {{0, 0, b.LeftDownBound.z - 0.001f}, false, "just below it"},
      {{0, 5, 0}, true, "the middle (the height does not count)"},
      {b.RightUpBound, true, "a corner"},
      {{0, 0, 14}, false, "beyond the offset line"},
      {{-6, 0, 0}, false, "left of the slanted side"},
      {{5, 0, 8}, true, "inside near the right side"},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenBound::IsContainTopDown(c.p), c.inside) << c.what;
}

TEST_F(ScreenBoundTest, TheCheckersReportWhenTheirObjectComesIntoView) {
  engine::GameObject& plain = Spawn(R"({"name": "Plain", "position": [0, 0, -20], "components": [
      {"class": "ScreenBoundChecker"}]})");
  engine::GameObject& window = Spawn(R"({"name": "Window", "position": [0, 0, -20], "components": [
      {"class": "ScreenBoundCheckerWithDeadZone", "fields": {"MinX": 0.1, "MaxX": 0.9, "MinY": 0.1, "MaxY": 0.9}}]})");
  std::vector<std::string> reports;
  // Both checkers are handled as zones, so one loop can listen to them. The name is captured by
  // value because it ends with each pass.
  for (game::Zone* zone : {static_cast<game::Zone*>(plain.GetComponent<game::ScreenBoundChecker>()),
                           static_cast<game::Zone*>(window.GetComponent<game::ScreenBoundCheckerWithDeadZone>())}) {
    const std::string name = zone->gameObject().Name();
    zone->Events.PlayerEnter.AddListener([&reports, name] { reports.push_back(name + " enter"); });
    zone->Events.PlayerExit.AddListener([&reports, name] { reports.push_back(name + " exit"); });
  }
  // Both objects start at z = -20, far below the view, and the first frame reports that as an
  // exit.
  Frames(1);
  EXPECT_EQ(reports, (std::vector<std::string>{"Plain exit", "Window exit"}));

  reports.clear();
  // The view begins at z = -7.32, so -7 is in it by 0.32. That is enough for the plain checker but
  // not for the one that leaves out a margin of 0.1, which therefore stays silent.
  plain.transform().SetPosition({0, 0, -7});  // just past the bottom edge
  window.transform().SetPosition({0, 0, -7});  // in the window's dead margin
  Frames(1);
  EXPECT_EQ(reports, (std::vector<std::string>{"Plain enter"}));

  reports.clear();
  window.transform().SetPosition({0, 0, 3});
  Frames(1);
  EXPECT_EQ(reports, (std::vector<std::string>{"Window enter"}));
}

// This checker tests an upright box from the lower left to the upper right corner, not the
// trapezoid. Its last case, near x = 7.70 and z = -7.31, is inside the box though the ground seen
// there ends at x = 2.91. Points exactly on a corner are outside, unlike in IsContainTopDown.
TEST_F(ScreenBoundTest, TheDeadZoneCheckerWithItsDefaultsIsStrictAtTheCorners) {
  Frames(1);
  const ScreenBound::Bound& b = ScreenBound::GetBound();
  engine::GameObject& object = Spawn(R"({"name": "Checker", "components": [{"class": "ScreenBoundCheckerWithDeadZone"}]})");
  const auto& checker = *object.GetComponent<game::ScreenBoundCheckerWithDeadZone>();
  const struct {
    glm::vec3 p;
    bool inside;
    const char* what;
  } cases[] = {
      {b.LeftDownBound, false, "exactly the bottom-left corner"},
      {b.RightUpBound, false, "exactly the top-right corner"},
      {(b.LeftDownBound + b.RightUpBound) * 0.5f, true, "the middle of the box"},
      {{b.RightUpBound.x - 0.01f, 0, b.LeftDownBound.z + 0.01f}, true, "just inside, right of the ground's bottom edge"},
  };
  for (const auto& c : cases) {
    // The answer is worked out on the call, so no frame is needed after the move.
    object.transform().SetPosition(c.p);
    EXPECT_EQ(checker.IsContainTargetInZone(), c.inside) << c.what;
  }
}

// The depth is asked for the fixture's camera at (0, 10, -10), not for the spawned bound's own.
// "Pos" gives its z of -10, "Value" the authored number, and leaving the mode out gives 10.
TEST_F(ScreenBoundTest, TheCameraDepthFollowsItsMode) {
  const struct {
    const char* fields;
    float depth;
  } cases[] = {{"", 10}, {R"(, "_cameraZOffsetMode": "Pos")", -10},
               {R"(, "_cameraZOffsetMode": "Value", "_cameraZOffsetValue": 4.5)", 4.5f}};
  const auto& camera = *world.ActiveScene().Find("Camera")->GetComponent<engine::Camera>();
  for (const auto& c : cases) {
    // The extra fields are pasted in behind _mainCamera, which is why each text begins with a
    // comma.
    engine::GameObject& object = Spawn(std::string(R"({"name": "Other", "components": [
        {"class": "ScreenBound", "fields": {"_mainCamera": "own")") + c.fields + R"(}}],
      "children": [{"name": "Own", "id": "own", "components": [{"class": "Camera"}]}]})");
    EXPECT_EQ(object.GetComponent<ScreenBound>()->GetCameraZOffset(camera), c.depth) << c.fields;
  }
}

// Uses a bare stage because the fixture would spawn a bound. The messages are compared whole, and
// RecalculateBound has a wording of its own.
TEST(ScreenBound, WithoutOneInTheSceneEveryQueryFails) {
  MoverStage stage;
  EXPECT_EQ(FailureOf([] { ScreenBound::GetBound(); }), "Screen bound instacne not found");
  EXPECT_EQ(FailureOf([] { ScreenBound::IsContainTopDown({0, 0, 0}); }), "Screen bound instacne not found");
  EXPECT_EQ(FailureOf([] { ScreenBound::RecalculateBound(); }), "Screen bound instance not found");

  // Gone with its object: the next query fails rather than read a destroyed bound.
  engine::GameObject& bound = stage.Spawn(kBound);
  // The queries work again once a bound is there, which shows that the later failure comes from
  // destroying it.
  stage.Frames(1);
  EXPECT_NO_THROW(ScreenBound::GetBound());
  stage.world.Destroy(bound);
  stage.Frames(1);
  EXPECT_EQ(FailureOf([] { ScreenBound::GetBound(); }), "Screen bound instacne not found");
}

TEST(ScreenBound, WithoutACameraItIsRefusedAtLoad) {
  MoverStage stage;
  try {
    stage.Spawn(R"({"name": "Bound", "components": [{"class": "ScreenBound"}]})");
    // Reached only if the template loads; without it a missing error would pass unnoticed.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    // The message has to name both the component and the field, so that the faulty template can be
    // found.
    EXPECT_THAT(e.what(), testing::AllOf(testing::HasSubstr("ScreenBound"), testing::HasSubstr("_mainCamera")));
  }
}

}  // namespace
}  // namespace gametest
