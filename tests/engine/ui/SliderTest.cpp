/*
 * Checks the path from a pointer position to a slider value, and from the value to the fill, the
 * handle and the change callback. A press or drag becomes a fraction of the 400-unit track, which
 * is mapped to the range, rounded if asked, and clamped. The fixture records each reported value,
 * so tests can also count the changes. Fill and handle rectangles are read only after a layout has
 * placed them.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

using test_ui::UiFixture;

// A 400-unit slider from x = 100 to 500 with a fill and a handle.
class SliderTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject& root = MakeCanvas().gameObject();
    UiImage& track = MakePanel(root, "Slider", {100, 100}, {500, 140});
    slider = &track.gameObject().AddComponent<Slider>();
    fill = &MakeBox(track.gameObject(), "Fill", {0, 0}, {0, 0});
    // The fill gets no size of its own, so any width seen later comes from the slider. The handle
    // keeps a width of 20 around a central pivot, so its centre marks the value.
    fill->SetSizeDelta({0, 0});
    handle = &MakeBox(track.gameObject(), "Handle", {0, 0}, {0, 0});
    handle->SetPivot({0.5f, 0.5f});
    handle->SetSizeDelta({20, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->OnValueChanged().Add([this](float v) { values.push_back(v); });
    Step();
  }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> values;
};

// The value is the distance from x = 100 over 400: 200 gives 0.25, and a move of just 4 units
// gives 0.26. At 900 the fraction would be 2, which is clamped to 1. The release adds no entry to
// the recorded values.
TEST_F(SliderTest, DraggingTheHandleFollowsThePointer) {
  PressAt({200, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f) << "a press sets the value where it lands";
  MoveTo({204, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 0.26f) << "sliders drag without the threshold";
  MoveTo({400, 130});
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  MoveTo({900, 130});
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f) << "clamped past the end";
  ReleaseAt({900, 130});
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.26f, 0.75f, 1.0f}));

  slider->SetValue(0.5f);
  world.Service<UiScene>().Layout();
  EXPECT_FLOAT_EQ(fill->CanvasRect().max.x, 300) << "the fill reaches the value";
  EXPECT_FLOAT_EQ(fill->CanvasRect().min.x, 100);
  EXPECT_FLOAT_EQ(handle->CanvasRect().Center().x, 300) << "the handle sits on the value";
}

TEST_F(SliderTest, RangeWholeNumbersAndDirection) {
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  // The fraction is 113 / 400 = 0.2825, which is 2.825 on a range of 10.
  PressAt({213, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 3.0f) << "2.825 rounds to 3";
  ReleaseAt({213, 120});
  slider->SetValue(42);
  EXPECT_FLOAT_EQ(slider->Value(), 10.0f);

  slider->SetDirection(SliderDirection::RightToLeft);
  // Three quarters of the range is 7.5, which rounds up to 8. The fill then takes 0.8 of 400
  // units, or 320, back from x = 500 to 180.
  Tap({200, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 8.0f) << "right to left: a quarter from the left is three quarters";
  world.Service<UiScene>().Layout();
  EXPECT_FLOAT_EQ(fill->CanvasRect().min.x, 180) << "the fill grows from the right";
  EXPECT_FLOAT_EQ(fill->CanvasRect().max.x, 500);

  slider->SetInteractable(false);
  // This tap near the right end would give a value close to 0, so an unchanged 8 shows it was
  // ignored.
  Tap({480, 120});
  EXPECT_FLOAT_EQ(slider->Value(), 8.0f) << "not interactable";
}

// Values are compared after clamping: 3 and 7 both become 1, so the second call finds nothing new
// to report.
TEST_F(SliderTest, SettingTheSameValueAgainReportsNoSecondChange) {
  slider->SetValue(0.4f);
  slider->SetValue(0.4f);
  EXPECT_EQ(values, (std::vector<float>{0.4f}));
  slider->SetValue(3.0f);
  slider->SetValue(7.0f);
  EXPECT_EQ(values, (std::vector<float>{0.4f, 1.0f})) << "two values clamped to the same end are one change";
}

}  // namespace
}  // namespace engine
