/*
 * Checks how the value views turn a number into a slider position, a text, a fill or an arrow
 * angle. Each test builds one object from JSON with the view class it names, sets values through
 * the view's base type and reads the result from the engine components beside it. Value changes
 * are counted by a listener, so a test can also tell whether a view raises them. The tweened view
 * alone needs the stage's clock to move.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/UiStage.h"
#include "game/ui/views/FloatView.h"
#include "game/ui/views/RangeView.h"
#include "game/ui/views/TweenImageFillView.h"

namespace {

// A view on an object whose child "Shown" is its root (a TransformRoot), with a text, an
// image and a slider beside it.
struct Views : ::testing::Test {
  gametest::UiStage stage;
  engine::GameObject* object = nullptr;
  int changes = 0;
  // Starts outside 0..1, so a change that was never reported can't pass for a real value.
  float lastChange = -1.0f;

  template <class View>
  View& Make(const std::string& viewClass, const std::string& fields) {
    // `fields` is spliced in right after the Root entry, so it must be empty or begin with a
    // comma.
    object = &stage.Spawn(
        "UI/View",
        R"({"name": "View", "components": [
        {"class": "Text", "id": "text"}, {"class": "UiImage", "id": "image"}, {"class": "Slider", "id": "slider"},
        {"class": ")" +
            viewClass +
            R"(", "fields": {"Root": {"class": "TransformRoot", "fields": {"_root": "shown"}})" +
            fields + R"(}}],
      "children": [{"name": "Shown", "id": "shown"}]})");
    return *object->GetComponent<View>();
  }
  // Subscribes before the caller sets anything, so the first SetValue is counted too.
  game::FloatView& Float(const std::string& viewClass, const std::string& fields = "") {
    auto& view = Make<game::FloatView>(viewClass, fields);
    view.Events()._onValueChanged.AddListener([this](float value) {
      ++changes;
      lastChange = value;
    });
    return view;
  }
  bool Shown() const { return object->Find("Shown")->ActiveSelf(); }
  float Fill() const { return object->GetComponent<engine::UiImage>()->FillAmount(); }
  std::string Text() const { return object->GetComponent<engine::Text>()->GetText(); }
};

// The slider and the listener both get the converted value: 0.25 becomes 0.75, and 1.5 becomes
// -0.5, which is held at 0.
TEST_F(Views, SliderViewInvertsBeforeItClamps) {
  game::FloatView& view = Float("SliderView", R"(, "_slider": "slider", "_invertDirection": true)");
  auto& slider = *object->GetComponent<engine::Slider>();
  view.SetValue(0.25f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_FLOAT_EQ(lastChange, 0.75f);
  view.SetValue(1.5f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
  EXPECT_EQ(changes, 2);
}

struct TextCase {
  const char* viewClass;
  float value;
  const char* shown;
};
// GoogleTest finds this by argument lookup and prints the class and value of a failing case.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.viewClass << " " << c.value; }

class TextViews : public Views, public ::testing::WithParamInterface<TextCase> {};

// Out-of-range input is held to 0..1 before it is formatted, so 2.0 reads 100% and -1.0 reads 0.
TEST_P(TextViews, ShowTheClampedFraction) {
  Float(GetParam().viewClass, R"(, "_textComponent": "text")").SetValue(GetParam().value);
  EXPECT_EQ(Text(), GetParam().shown);
}

// The index keeps the names unique where a class comes more than once, as in PercentageView0 and
// PercentageView1.
INSTANTIATE_TEST_SUITE_P(Values, TextViews,
                         ::testing::Values(TextCase{"PercentageView", 0.5f, "50%"},
                                           TextCase{"PercentageView", 2.0f, "100%"},
                                           TextCase{"FloatTextView", 0.5f, "0.5"},
                                           TextCase{"FloatTextView", 0.25f, "0.25"},
                                           TextCase{"FloatTextView", -1.0f, "0"}),
                         [](const auto& c) { return c.param.viewClass + std::to_string(c.index); });

// The listener from Float is attached, yet changes stays 0 after two calls, as this view raises no
// value change.
TEST_F(Views, ImageFillViewHidesWhenFullWithoutItsValueChangedCallbacks) {
  game::FloatView& view = Float("ImageFillView", R"(, "FillingImage": "image")");
  EXPECT_EQ(object->GetComponent<engine::UiImage>()->Type(), engine::ImageType::Filled);
  view.SetValue(0.4f);
  EXPECT_FLOAT_EQ(Fill(), 0.4f);
  EXPECT_TRUE(Shown());
  view.SetValue(1.0f);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(changes, 0);
}

TEST_F(Views, SemicircleFillViewSweepsHalfATurnWithTheWholeValue) {
  game::FloatView& view = Float("SemicircleFillView", R"(, "FillingImage": "image")");
  EXPECT_EQ(object->GetComponent<engine::UiImage>()->GetFillMethod(), engine::FillMethod::Radial180);
  view.SetValue(0.5f);
  EXPECT_FLOAT_EQ(Fill(), 0.5f) << "half the value is half its own sweep, a quarter turn";
}

// The second value comes at 0.15 s of a 0.3 s tween. The 0.5 s that follow outlast both tweens, so
// a first one left running would have called its callback by then.
TEST_F(Views, TweenImageFillViewHidesOnlyWhenItsTweenCompletesAndANewValueCancelsTheOld) {
  auto& view = Make<game::TweenImageFillView>("TweenImageFillView",
                                              R"(, "FillingImage": "image", "_duration": 0.3)");
  int firstDone = 0;
  int secondDone = 0;
  view.SetValue(1.0f, [&] { ++firstDone; });
  stage.StepSeconds(0.15);
  EXPECT_TRUE(Shown());
  EXPECT_GT(Fill(), 0.0f);
  view.SetValue(0.5f, 0.2f, [&] { ++secondDone; });
  stage.StepSeconds(0.5);
  EXPECT_EQ(firstDone, 0) << "the first tween was stopped";
  EXPECT_EQ(secondDone, 1);
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_TRUE(Shown());

  // Without a duration of its own the call uses the field's 0.3 s: at 0.25 s it still runs, at
  // 0.35 s it is over and the root is hidden.
  view.SetValue(1.0f);
  stage.StepSeconds(0.25);
  EXPECT_TRUE(Shown()) << "still filling";
  stage.StepSeconds(0.1);
  EXPECT_FALSE(Shown());
}

// The angle is 90 - 180 * value, so the arrow stands upright at one half.
TEST_F(Views, SemicircleWithArrowViewTurnsTheArrowFromPlusToMinusItsMaximum) {
  game::FloatView& view = Float("SemicircleWithArrowView", R"(, "_arrow": "shown")");
  engine::Transform& arrow = object->Find("Shown")->transform();
  for (auto [value, angle] : {std::pair{0.0f, 90.0f}, {0.5f, 0.0f}, {1.0f, -90.0f}}) {
    // The remainder folds the difference into -180..180, so 270 read back for -90 counts as equal.
    view.SetValue(value);
    // Read back in 0..360.
    EXPECT_NEAR(std::remainder(arrow.EulerAngles().z - angle, 360.0f), 0.0f, 1e-3f)
        << "at " << value;
    EXPECT_NEAR(std::remainder(arrow.EulerAngles().x, 360.0f), 0.0f, 1e-3f);
  }
}

// Reaching the limit is reported on each call with value >= limit, so 10/10 and 11/10 make two.
// The text isn't held to the limit.
TEST_F(Views, RangeViewReportsTheLimitFromItsValueOn) {
  auto& view = Make<game::RangeView>("RangeTextView", R"(, "_textComponent": "text")");
  int changed = 0;
  int limits = 0;
  view.Events()._onValueChanged.AddListener([&] { ++changed; });
  view.Events()._onLimitReached.AddListener([&] { ++limits; });
  view.SetValues(3, 10);
  EXPECT_EQ(Text(), "3/10");
  EXPECT_EQ(limits, 0);
  view.SetValues(10, 10);
  view.SetValues(11, 10);
  EXPECT_EQ(Text(), "11/10");
  EXPECT_EQ(changed, 3);
  EXPECT_EQ(limits, 2);
}

}  // namespace
