/*
 * Checks the drag stick, and the input provider that steers by it, on a StickStage instead of the
 * shipped scene. The stage takes presses, drags and releases in pixels, and lets the tests read
 * the stick, the knob, the open popups, the provider and how often an event came. One table covers
 * how dead zone, axis choice, snapping and inversion shape the direction; single tests then follow
 * the knob, the start popup and the provider. The stick's radius is 100 pixels here, so an offset
 * of 50 is half a deflection.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/squad/Joystick.h"
#include "game/squad/StickStage.h"
#include "game/squad/TorsionInputProvider.h"

namespace {

using gametest::kCentre;
using gametest::StickStage;

// Cutting an offset to unit length leaves rounding errors, hence the tolerance. A failure is
// reported at these lines, so the text has to tell which step it came from.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

struct DeflectionCase {
  const char* name;
  // JSON fields for the stick; an empty string leaves its defaults.
  std::string stickFields;
  glm::vec2 offset;  // pixels from the base's centre
  glm::vec2 direction;
};

class StickDeflection : public testing::TestWithParam<DeflectionCase> {};

TEST_P(StickDeflection, TheDragSetsTheDirection) {
  const DeflectionCase& c = GetParam();
  StickStage stage(c.stickFields);
  stage.Press(kCentre);
  ExpectNear(stage.Stick().Direction(), {0, 0}, "the press alone does not deflect");
  stage.DragTo(kCentre + c.offset);
  ExpectNear(stage.Stick().Direction(), c.direction, c.name);
  // The finger lifts where it was dragged to, so the zero must come from the release and not from
  // the position.
  stage.Release(kCentre + c.offset);
  ExpectNear(stage.Stick().Direction(), {0, 0}, "released");
}

// With radius 100, (30, 40) has length 0.5 and leaves the dead zone of 0.2 unscaled, while a
// length of exactly 0.2 still counts as inside. (300, -400) is 500 long and is cut to (0.6, -0.8).
// Snapping turns each component into -1, 0 or 1 by the angle: (80, 10) loses its y, but (50, 50)
// keeps both, so a snapped direction can be longer than 1. Inversion leaves a snapped axis alone.
INSTANTIATE_TEST_SUITE_P(
    Table, StickDeflection,
    testing::Values(DeflectionCase{"half way", "", {50, 0}, {0.5f, 0}},
                    DeflectionCase{"inside the dead zone", R"("deadZone": 0.2)", {15, 0}, {0, 0}},
                    DeflectionCase{"on the dead zone's edge", R"("deadZone": 0.2)", {0, -20}, {0, 0}},
                    DeflectionCase{"just past the dead zone", R"("deadZone": 0.2)", {30, 40}, {0.3f, 0.4f}},
                    DeflectionCase{"a negative dead zone counts as its size", R"("deadZone": -0.5)", {40, 0}, {0, 0}},
                    DeflectionCase{"beyond the rim", "", {300, -400}, {0.6f, -0.8f}},
                    DeflectionCase{"far beyond the rim", "", {-20000, 0}, {-1, 0}},
                    DeflectionCase{"horizontal only", R"("axisOptions": "Horizontal")", {30, 80}, {0.3f, 0}},
                    DeflectionCase{"vertical only", R"("axisOptions": "Vertical")", {30, 80}, {0, 0.8f}},
                    DeflectionCase{"inverted", R"("InverseX": true, "InverseY": true)", {30, -40}, {-0.3f, 0.4f}},
                    DeflectionCase{"snapped near the side", R"("snapX": true, "snapY": true)", {80, 10}, {1, 0}},
                    DeflectionCase{"snapped diagonal", R"("snapX": true, "snapY": true)", {50, 50}, {1, 1}},
                    DeflectionCase{"snapped near down", R"("snapX": true, "snapY": true)", {10, -80}, {0, -1}},
                    DeflectionCase{"snapped on one axis", R"("axisOptions": "Horizontal", "snapX": true)", {-30, 80}, {-1, 0}},
                    DeflectionCase{"a snapped axis is not inverted", R"("snapX": true, "InverseX": true)", {30, 0}, {1, 0}}),
    [](const testing::TestParamInfo<DeflectionCase>& param) {
      // GoogleTest allows only letters, digits and underscores here, and names must be unique
      // within the suite: "half way" becomes half_way.
      std::string name = param.param.name;
      for (char& ch : name) {
        // isalnum is undefined for negative values, which a plain char can have, hence the cast.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(Joystick, TheKnobFollowsTheDeflectionWithinItsRangeAndReturnsOnRelease) {
  StickStage stage(R"("handleRange": 0.5)");
  const engine::RectTransform& knob = *stage.Find("Knob").GetComponent<engine::RectTransform>();
  stage.Press(kCentre);
  // The offset is 500 pixels long, so it is first cut to (0.6, 0.8); then 0.6 x 100 x 0.5 = 30.
  stage.DragTo(kCentre + glm::vec2(300, 400));
  ExpectNear(knob.AnchoredPosition(), {30, 40}, "unit deflection x radius 100 x range 0.5");
  stage.Release(kCentre);
  ExpectNear(knob.AnchoredPosition(), {0, 0}, "back at the centre");
}

TEST(Joystick, TheFirstTouchInALevelClosesTheStartPopupAndLaterOnesDoNot) {
  StickStage stage;
  ASSERT_EQ(stage.OpenPopups(), 1) << "the start popup";
  stage.Press(kCentre);
  stage.Release(kCentre);
  EXPECT_EQ(stage.OpenPopups(), 0);
  EXPECT_EQ(stage.Count("StartGame"), 1);

  // The same level's popup again: the stick has had its first touch.
  game::EventManager::Invoke(game::PopupsEnum::OpenStartGame);
  // A frame passes before the popups are counted, so that the event has taken effect.
  stage.Frame();
  ASSERT_EQ(stage.OpenPopups(), 1);
  stage.Press(kCentre);
  stage.Release(kCentre);
  EXPECT_EQ(stage.OpenPopups(), 1) << "a later touch leaves it open";

  // A new level loads: its first touch closes its start popup.
  game::EventManager::Invoke(game::MainEnumEvent::Restart);
  stage.Frame();
  ASSERT_EQ(stage.OpenPopups(), 2) << "the one left open and the new level's";
  stage.Press(kCentre);
  stage.Release(kCentre);
  EXPECT_EQ(stage.OpenPopups(), 1) << "the new level's popup closed";
}

TEST(TorsionInputProvider, SteersByTheStickTimesSensitivityPerAxisAndClearsOnRelease) {
  // The second argument holds the provider's factor per axis: x stays as it is and y is turned
  // round.
  StickStage stage("", "[1, -1]");
  stage.Press(kCentre);  // starts the level
  EXPECT_TRUE(stage.Provider().IsPointerDown()) << "the touch that starts the level steers already";
  stage.Release(kCentre);
  // The level is running from here on, so the next press only steers.
  ASSERT_EQ(stage.Count("StartGame"), 1);

  stage.Press(kCentre);
  EXPECT_TRUE(stage.Provider().IsPointerDown());
  // (60, 80) is exactly 100 pixels long, so it reaches the rim without being cut.
  stage.DragTo(kCentre + glm::vec2(60, 80));
  ExpectNear(stage.Provider().Value(), {1.2f, -1.6f}, "(0.6, 0.8) x sensitivity 2, y inverted");
  stage.Release(kCentre + glm::vec2(60, 80));
  EXPECT_FALSE(stage.Provider().IsPointerDown());
  ExpectNear(stage.Provider().Value(), {0, 0}, "released");
}

// The shipped start popup fades out before play starts, while the finger that closed it is
// still on the glass.
TEST(TorsionInputProvider, AFingerAlreadyDownWhenPlayStartsSteers) {
  StickStage stage;
  stage.Press({700, 1200});  // off the stick: the level still waits
  ASSERT_FALSE(stage.Provider().IsPointerDown());
  // Play starts through the event while the finger is held, so no new press follows that the
  // provider could wait for.
  game::EventManager::Invoke(game::GameStatesEM::StartGame);
  stage.DragTo(kCentre + glm::vec2(0, 50));
  EXPECT_TRUE(stage.Provider().IsPointerDown()) << "the held finger counts as pressed";
  stage.Release(kCentre + glm::vec2(0, 50));
  EXPECT_FALSE(stage.Provider().IsPointerDown());
}

TEST(TorsionInputProvider, OutsidePlayNothingIsSeen) {
  StickStage stage;
  stage.Press({700, 1200});  // off the stick: the start popup stays and the level waits
  // This makes sure the level still waits; in a started level the two checks below would test
  // something else.
  ASSERT_EQ(stage.Count("StartGame"), 0);
  EXPECT_FALSE(stage.Provider().IsPointerDown());
  ExpectNear(stage.Provider().Value(), {0, 0}, "idle");
}

}  // namespace
