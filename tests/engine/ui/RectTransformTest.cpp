/*
 * Checks how anchors, pivot, anchored position, size and scale turn into rectangles on a canvas
 * and on the screen. Tests build a small tree under a canvas, run the scene's layout and compare
 * the results with rectangles worked out by hand. Setters only change inputs; canvas and screen
 * rectangles follow at the next layout, so each change is followed by another one before they are
 * read. The unscaled tests use a 720x1280 canvas shown at a factor of 1, and the last test varies
 * the screen size and scale mode.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

using test_ui::UiFixture;

// Compares each edge within a thousandth of a unit, since the edges come from float arithmetic;
// the label tells which case of a loop failed.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

// Anchors and pivot are fractions of the parent's and the own rectangle; position and size delta
// are in canvas units. Tests that use this only to build an object leave the expected rectangle
// empty, and nothing reads it.
struct PlacementCase {
  const char* name;
  glm::vec2 anchorMin;
  glm::vec2 anchorMax;
  glm::vec2 pivot;
  glm::vec2 anchoredPosition;
  glm::vec2 sizeDelta;
  Rect expected;  // in the 720x1280 canvas
};

class RectTransformTest : public UiFixture {
 protected:
  RectTransform& Add(GameObject& parent, const PlacementCase& c) {
    GameObject& object = parent.CreateChild(c.name);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);
    return rect;
  }
};

// The size is the anchor span plus the size delta, and the pivot lands on the matching point
// between the anchors plus the anchored position. For the middle band, the anchors span x from 180
// to 540, so the width is 360 + 0; the left pivot sits at 180 + 10, giving 190 to 550. Vertically
// the anchors meet at 640, so the height is the delta of 40, centred there as 620 to 660.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  const PlacementCase cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{310, 615}, {410, 665}}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {{20, 1150}, {220, 1250}}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {{20, 20}, {700, 1260}}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 80}, {{10, 10}, {710, 90}}},
      {"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 100}, {{610, 10}, {710, 110}}},
      {"middle band, left pivot", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {10, 0}, {0, 40}, {{190, 620}, {550, 660}}},
  };
  GameObject& root = MakeCanvas().gameObject();
  std::vector<RectTransform*> rects;
  for (const auto& c : cases) rects.push_back(&Add(root, c));
  world.Service<UiScene>().Layout();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    ExpectRect(rects[i]->CanvasRect(), cases[i].expected, cases[i].name);
    // Canvas and screen rectangles agree only because the scale factor is 1 here.
    ExpectRect(rects[i]->ScreenRect(), cases[i].expected, cases[i].name);
    EXPECT_EQ(rects[i]->LocalRect().Size(), cases[i].expected.Size()) << cases[i].name;
  }
}

// The panel is 400 units square. The stretched child loses 20 in each direction around its centre,
// leaving a 10-unit margin: (110, 210) to (490, 590). The badge hangs from that child's top right
// corner, 5 units in, so its far corner is (485, 585).
TEST_F(RectTransformTest, ChildrenAreLaidOutInTheirParentsRectangle) {
  GameObject& root = MakeCanvas().gameObject();
  RectTransform& panel = MakeBox(root, "Panel", {100, 200}, {500, 600});
  RectTransform& inner = Add(panel.gameObject(), {"inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {}});
  RectTransform& badge = Add(inner.gameObject(), {"badge", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30}, {}});
  // An object without a rectangle of its own passes its parent's on.
  GameObject& group = inner.gameObject().CreateChild("Group");
  RectTransform& filler = Add(group, {"filler", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});
  world.Service<UiScene>().Layout();
  ExpectRect(inner.CanvasRect(), {{110, 210}, {490, 590}}, "inner");
  ExpectRect(badge.CanvasRect(), {{455, 555}, {485, 585}}, "badge");
  ExpectRect(filler.CanvasRect(), inner.CanvasRect(), "filler");

  // The panel's lower-left corner moves from (100, 200) to the origin, so everything below it
  // shifts by (-100, -200) although only the panel was changed.
  panel.SetAnchoredPosition({0, 0});
  world.Service<UiScene>().Layout();
  ExpectRect(badge.CanvasRect(), {{355, 355}, {385, 385}}, "badge follows its moved grandparent");
}

// The popup's pivot rests at the canvas centre (360, 640), and half of 200x100 spread around it
// gives (310, 615) to (410, 665). The child's 20x10 becomes 10x5 in the same corner.
TEST_F(RectTransformTest, LocalScaleActsAroundThePivotAndCarriesTheChildren) {
  GameObject& root = MakeCanvas().gameObject();
  RectTransform& popup = Add(root, {"popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {}});
  RectTransform& corner = Add(popup.gameObject(), {"corner", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 10}, {}});
  popup.transform().SetLocalScale({0.5f, 0.5f, 1});
  world.Service<UiScene>().Layout();
  ExpectRect(popup.CanvasRect(), {{310, 615}, {410, 665}}, "half size around the centre");
  ExpectRect(corner.CanvasRect(), {{310, 615}, {320, 620}}, "the child shrinks with it");
  EXPECT_EQ(popup.LocalRect().Size(), glm::vec2(200, 100)) << "the local rectangle is before scaling";

  // The pivot point itself stays at (360, 640); the rectangle now extends only up and right of it.
  popup.SetPivot({0, 0});
  world.Service<UiScene>().Layout();
  ExpectRect(popup.CanvasRect(), {{360, 640}, {460, 690}}, "around the lower-left pivot");
}

TEST_F(RectTransformTest, ScreenPointsMapIntoLocalUnits) {
  GameObject& root = MakeCanvas().gameObject();
  RectTransform& box = MakeBox(root, "Box", {100, 100}, {300, 200});
  box.SetPivot({0.5f, 0.5f});
  // Changing the pivot does not move the anchored position along, so it is set again to put the
  // centre at (200, 150).
  box.SetAnchoredPosition({200, 150});
  box.transform().SetLocalScale({2, 2, 1});
  world.Service<UiScene>().Layout();
  // Local points are measured from the pivot in units before scaling. At twice the size the box
  // covers (0, 50) to (400, 250), so the screen offset (200, 100) from the pivot becomes (100,
  // 50).
  EXPECT_EQ(box.ScreenToLocal({200, 150}), glm::vec2(0, 0));
  EXPECT_EQ(box.ScreenToLocal({400, 250}), glm::vec2(100, 50)) << "the scaled box's top right corner";
  EXPECT_EQ(box.LocalToScreen({-100, -50}), glm::vec2(0, 50));
}

// This rectangle is computed from the current settings when asked for, so it needs no second
// layout after the move.
TEST_F(RectTransformTest, RectInParentFollowsTheAnchoredPositionBeforeTheNextLayout) {
  GameObject& root = MakeCanvas().gameObject();
  RectTransform& box = MakeBox(root, "Box", {100, 100}, {300, 200});
  world.Service<UiScene>().Layout();
  box.SetAnchoredPosition({150, 120});
  ExpectRect(box.RectInParent(), {{150, 120}, {350, 220}}, "moved, not yet laid out");
}

// The badge would land at (110, 110) if the inner canvas were laid out inside the panel. The four
// nodes are the outer canvas, the panel, the inner canvas and the badge; walking the inner tree
// from both canvases would count more.
TEST_F(RectTransformTest, ACanvasInsideAnotherStartsATreeOfItsOwn) {
  GameObject& root = MakeCanvas().gameObject();
  RectTransform& panel = MakeBox(root, "Panel", {100, 100}, {300, 300});
  GameObject& inner = panel.gameObject().CreateChild("Overlay");
  inner.AddComponent<RectTransform>();
  Canvas& overlay = inner.AddComponent<Canvas>();
  overlay.SetSortOrder(1);
  RectTransform& badge = MakeBox(inner, "Badge", {10, 10}, {20, 20});
  badge.gameObject().AddComponent<UiImage>();
  UiScene& scene = world.Service<UiScene>();
  scene.Layout();
  ExpectRect(badge.CanvasRect(), {{10, 10}, {20, 20}}, "laid out over the whole screen");
  EXPECT_EQ(scene.NodeCount(), 4u) << "each object is laid out once";
  EXPECT_EQ(scene.Raycast({15, 15}), &badge.gameObject());
}

struct ScalingCase {
  const char* name;
  CanvasScaleMode mode;
  float match;
  int width;
  int height;
  float scale;
};

// The reference is 720x1280, so a 1080x2400 screen has a width ratio of 1.5 and a height ratio of
// 1.875. Fit takes the smaller ratio and Fill the larger; matching moves from width at 0 to height
// at 1, and halfway is the geometric mean, about 1.677.
TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
  const ScalingCase cases[] = {
      {"same as reference", CanvasScaleMode::Fit, 0, 720, 1280, 1.0f},
      {"larger phone", CanvasScaleMode::Fit, 0, 1080, 1920, 1.5f},
      {"taller phone fits the width", CanvasScaleMode::Fit, 0, 1080, 2400, 1.5f},
      {"landscape fits the height", CanvasScaleMode::Fit, 0, 1440, 1280, 1.0f},
      {"taller phone filled", CanvasScaleMode::Fill, 0, 1080, 2400, 1.875f},
      {"match width", CanvasScaleMode::MatchWidthOrHeight, 0, 1080, 2400, 1.5f},
      {"match height", CanvasScaleMode::MatchWidthOrHeight, 1, 1080, 2400, 1.875f},
      {"match halfway", CanvasScaleMode::MatchWidthOrHeight, 0.5f, 1080, 2400, std::sqrt(1.5f * 1.875f)},
  };
  Canvas& canvas = MakeCanvas();
  PlacementCase cornerCase{"corner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {}};
  RectTransform& corner = Add(canvas.gameObject(), cornerCase);
  // One canvas serves all cases, so each sets mode, match and screen size before the layout.
  for (const auto& c : cases) {
    canvas.SetScaleMode(c.mode);
    canvas.SetMatchWidthOrHeight(c.match);
    world.Service<Screen>().SetSize(c.width, c.height);
    world.Service<UiScene>().Layout();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.name;
    EXPECT_NEAR(canvas.Size().x, static_cast<float>(c.width) / c.scale, 1e-2f) << c.name;
    // Anchored to the top right, it keeps its margin there in canvas units, whatever the screen.
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    // The box is 100x50 with a margin of 10, so its edges lie 110 and 10 units from the right and
    // 60 and 10 from the top, each times the scale.
    ExpectRect(corner.ScreenRect(), {{w - 110 * c.scale, h - 60 * c.scale}, {w - 10 * c.scale, h - 10 * c.scale}},
               c.name);
  }
}

}  // namespace
}  // namespace engine
