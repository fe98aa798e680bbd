/*
 * Drags a tall list inside a masked viewport and checks how far it scrolls, where it stops and who
 * owns the press. Pointer moves change the content's anchored position, which is 0 at the top of
 * the list and grows as the content moves up. With 1000 units of content in a 400-unit viewport,
 * the valid range is 0 to 600. Tests that expect exact positions turn inertia off, so nothing
 * moves after the release.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

using test_ui::UiFixture;

// A 400x400 viewport at (100, 100) holding a 1000-unit tall list pinned to
// its top, with a button on the list's first row.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject& root = MakeCanvas().gameObject();
    UiImage& view = MakePanel(root, "Scroll", {100, 100}, {500, 500});
    view.gameObject().AddComponent<RectMask>();
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &view.gameObject().CreateChild("Content").AddComponent<RectTransform>();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    scroll->SetContent(content);
    // The row is built from the lower-left corner and then re-anchored to the content's top left,
    // so its offset of -100 puts it at y 400 to 500 on the canvas while the list is unscrolled.
    Button& row = MakePanel(content->gameObject(), "Row", {0, -100}, {400, 0}).gameObject().AddComponent<Button>();
    row.OnClick().Add([this] { ++clicks; });
    row.gameObject().GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    Step();
  }

  // The path is split into equal moves so the scroll sees a gradual drag with a speed; the last
  // move lands exactly on the end point before the release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
    PressAt(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    ReleaseAt(to);
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, DraggingScrollsWithinTheContentsEdges) {
  scroll->SetInertia(false);
  Drag({300, 200}, {300, 450});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 250) << "the content follows the finger up";
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0) << "not scrolled sideways";

  // This asks for 1050 units on top of the 250 already scrolled and ends far outside the viewport,
  // so the drag must go on there and be clamped.
  Drag({300, 150}, {300, 1200});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 600) << "stops with the content's bottom at the viewport's";
  world.Service<UiScene>().Layout();
  EXPECT_FLOAT_EQ(content->CanvasRect().min.y, 100);

  // Returning from 600 takes two drags, since each must start inside the viewport and covers only
  // 350 units.
  Drag({300, 450}, {300, 100});
  Drag({300, 450}, {300, 100});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "stops with the content's top at the viewport's";
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndStops) {
  Drag({300, 150}, {300, 350}, 4);
  const float released = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 0.0f);
  for (int i = 0; i < 30; ++i) Step();
  const float glided = content->AnchoredPosition().y;
  EXPECT_GT(glided, released) << "inertia carries it on";
  // The velocity is compared with exact zero, so the glide has to end outright, not merely fade to
  // a tiny speed.
  for (int i = 0; i < 600; ++i) Step();
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0.0f)) << "and it comes to rest";
  EXPECT_LE(content->AnchoredPosition().y, 600.0f);
  EXPECT_GE(content->AnchoredPosition().y, glided);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  scroll->SetInertia(false);
  Tap({200, 450});
  EXPECT_EQ(clicks, 1) << "the row's button works";
  PressAt({200, 450});
  // The pointer is still over the row after this 20-unit move, so the button loses the press
  // because the scroll began, not because the pointer left it.
  MoveTo({200, 430});
  EXPECT_EQ(world.Service<PointerEvents>().DraggedObject(), &scroll->gameObject());
  EXPECT_EQ(world.Service<PointerEvents>().PressedObject(), nullptr) << "the drag took the press over";
  ReleaseAt({200, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "dragged down at the top: clamped";
  Drag({200, 300}, {200, 450});
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150);
  EXPECT_EQ(clicks, 1);
}

// Content of 300 units is shorter than the viewport, so the scroll range collapses to zero instead
// of turning negative. Inertia stays on, and the extra steps show that no glide moves it either.
TEST_F(ScrollRectTest, SmallContentStaysAtTheTop) {
  content->SetSizeDelta({0, 300});
  Step();
  Drag({300, 200}, {300, 450});
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace engine
