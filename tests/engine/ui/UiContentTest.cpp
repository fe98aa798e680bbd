/*
 * Writes a whole screen as a JSON template, loads and instantiates it in the fixture's world, and
 * checks that the authored fields reached the live components. Data goes from a file in a
 * temporary folder through ResourceStore and Instantiate into the active scene, and a Layout call
 * then works out the rectangles. Links between components are authored as ids and have to end up
 * pointing at objects inside the copy.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class UiContentTest : public test_ui::UiFixture {
 protected:
  test::TempDir dir;
};

TEST_F(UiContentTest, ScreensAreAuthoredAsTemplates) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the store reads it.
  std::ofstream(dir / "Hud.json") << R"({"template": {"name": "Hud", "components": [
      {"class": "RectTransform"},
      {"class": "Canvas", "fields": {"referenceResolution": [360, 640], "scaleMode": "MatchWidthOrHeight",
                                      "matchWidthOrHeight": 1, "sortOrder": 3}},
      {"class": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}],
    "children": [
      {"name": "Play", "components": [
         {"class": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                               "anchoredPosition": [0, 40], "sizeDelta": [200, 60]}},
         {"class": "UiImage", "fields": {"color": "#33AA33", "type": "Filled", "fillMethod": "Radial360",
                                         "fillAmount": 0.5}},
         {"class": "Button", "fields": {"pressedColor": "#808080"}}],
       "children": [{"name": "Label", "components": [
         {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
         {"class": "Text", "fields": {"text": "Играть", "font": "DejaVuSans-Bold", "fontSize": 28,
                                      "horizontalAlignment": "Center", "verticalAlignment": "Middle",
                                      "bestFit": true, "raycastTarget": false}}]}]},
      {"name": "Volume", "components": [
         {"class": "RectTransform"},
         {"class": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "value": 4,
                                        "direction": "BottomToTop", "fillRect": "fill"}}],
       "children": [{"name": "Fill", "id": "fill", "components": [{"class": "RectTransform"}]}]},
      {"name": "List", "components": [
         {"class": "RectTransform"}, {"class": "RectMask"},
         {"class": "ScrollRect", "fields": {"content": "content", "horizontal": true, "vertical": false}}],
       "children": [{"name": "Content", "id": "content", "components": [{"class": "RectTransform"}]}]}]}})";
  ResourceStore store(dir.Path());
  // The cast to a reference throws if the resource is not a Template, which fails the test here
  // instead of further down.
  auto& hud = dynamic_cast<Template&>(store.Load("Hud"));
  GameObject& copy = Instantiate(hud, world.ActiveScene());
  // No frame is ticked in this test, so layout is run by hand before scale and rectangles are
  // read.
  world.Service<UiScene>().Layout();

  auto* canvas = copy.GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortOrder(), 3);
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f) << "matched to the height: 1280 / 640";
  EXPECT_FALSE(copy.GetComponent<CanvasGroup>()->BlocksRaycasts());

  GameObject* play = copy.Find("Play");
  // The canvas is 360 units wide, so the bottom centre anchor is at x = 180. With the pivot in the
  // middle, a width of 200 spans 80 to 280, and the offset of 40 plus the height of 60 gives y
  // from 40 to 100.
  EXPECT_EQ(play->GetComponent<RectTransform>()->CanvasRect(), (Rect{{80, 40}, {280, 100}}));
  EXPECT_EQ(play->GetComponent<UiImage>()->GetFillMethod(), FillMethod::Radial360);
  // Hex 80 is 128 of 255, and a colour written without alpha is opaque.
  EXPECT_EQ(play->GetComponent<Button>()->PressedColor(), (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
  auto* label = copy.Find("Play/Label")->GetComponent<Text>();
  EXPECT_EQ(label->GetText(), "Играть");
  EXPECT_NE(label->GetFont(), nullptr);
  EXPECT_TRUE(label->BestFit());
  EXPECT_FALSE(label->RaycastTarget());

  auto* slider = copy.Find("Volume")->GetComponent<Slider>();
  // Compares pointers: the id "fill" must resolve to the Fill child of this copy.
  EXPECT_EQ(slider->FillRect(), copy.Find("Volume/Fill")->GetComponent<RectTransform>());
  EXPECT_EQ(slider->Direction(), SliderDirection::BottomToTop);
  // The value 4 in a range from 0 to 10 gives 0.4.
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);
  // Filling from bottom to top moves only the upper anchor's y, while x stays at the full width.
  EXPECT_EQ(slider->FillRect()->AnchorMax(), glm::vec2(1, 0.4f)) << "the authored value shows from the start";

  auto* scroll = copy.Find("List")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->Content(), copy.Find("List/Content")->GetComponent<RectTransform>());
  EXPECT_TRUE(scroll->Horizontal());
  EXPECT_FALSE(scroll->Vertical());
}

}  // namespace
}  // namespace engine
