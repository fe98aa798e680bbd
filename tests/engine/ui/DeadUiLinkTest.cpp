#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

// UI controls whose parts live on other objects: a part destroyed before its
// control leaves the control working with nothing there (clean under
// AddressSanitizer, which saw the toggle touch its freed check mark).

namespace engine {
namespace {

using test_ui::UiFixture;

class DeadUiLinkTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject& root = MakeCanvas().gameObject();
    UiImage& box = MakePanel(root, "Toggle", {100, 100}, {200, 200});
    toggle = &box.gameObject().AddComponent<Toggle>();
    mark = &MakePanel(root, "Mark", {120, 120}, {180, 180});
    toggle->SetCheckGraphic(mark);
    toggle->SetTargetGraphic(mark);
    Step();
  }

  Toggle* toggle = nullptr;
  UiImage* mark = nullptr;
};

TEST_F(DeadUiLinkTest, ToggleWhoseGraphicObjectIsDestroyedFirstGoesOnWithout) {
  world.Destroy(mark->gameObject());
  Step();
  EXPECT_EQ(toggle->CheckGraphic(), nullptr);
  EXPECT_EQ(toggle->TargetGraphic(), nullptr);
  toggle->SetIsOn(true);
  Tap({150, 150});
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(DeadUiLinkTest, ToggleAndGraphicDestroyedInOneFrameGraphicFirst) {
  world.Destroy(mark->gameObject());
  world.Destroy(toggle->gameObject());
  Step();
  EXPECT_EQ(world.ActiveScene().Find("Canvas")->Children().size(), 0u);
}

TEST_F(DeadUiLinkTest, SliderWhoseFillAndHandleAreDestroyedStillTakesAValue) {
  GameObject& root = *world.ActiveScene().Find("Canvas");
  UiImage& track = MakePanel(root, "Slider", {100, 300}, {500, 340});
  auto& slider = track.gameObject().AddComponent<Slider>();
  RectTransform& fill = MakeBox(root, "Fill", {0, 0}, {10, 10});
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&fill);
  Step();
  world.Destroy(fill.gameObject());
  Step();
  EXPECT_EQ(slider.FillRect(), nullptr);
  EXPECT_EQ(slider.HandleRect(), nullptr);
  PressAt({200, 320});
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

}  // namespace
}  // namespace engine
