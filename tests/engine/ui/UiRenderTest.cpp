#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace engine {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

bool IsRed(Color c) { return c.r > 0.6f && c.g < 0.3f && c.b < 0.3f; }
bool IsGreen(Color c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.3f; }
bool IsWhite(Color c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

// The UI drawn offscreen over a solid clear at half the reference size, so
// one canvas unit is half a pixel. Skips when the machine has no surfaceless EGL.
class UiRenderTest : public test_ui::UiFixture {
 protected:
  void SetUp() override {
    try {
      context = std::make_unique<OffscreenContext>(kWidth, kHeight);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    renderer = &world.Service<Renderer>();
    renderer->Attach(*context);
    world.Service<Screen>().SetSize(kWidth, kHeight);
    Camera& camera = world.ActiveScene().CreateObject("Camera").AddComponent<Camera>();
    camera.SetClearMode(CameraClear::SolidColor);
    camera.SetBackgroundColor({0.9f, 0.2f, 0.9f, 1});
  }

  void TearDown() override {
    if (renderer) renderer->Detach();
  }

  Image Draw() {
    Step();
    return context->ReadPixels();
  }

  // A track with a red or green fill over it, filled to `amount`.
  UiImage& AddBar(GameObject& parent, const char* name, glm::vec2 min, glm::vec2 max, Color fill, float amount) {
    UiImage& track = MakePanel(parent, name, min, max);
    track.SetColor({0.3f, 0.3f, 0.3f, 1});
    UiImage& bar = MakePanel(track.gameObject(), "Fill", {0, 0}, max - min);
    bar.SetColor(fill);
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(amount);
    return bar;
  }

  // Pixels of the image row at framebuffer height y (counted from the bottom) that pass `test`.
  template <class Test>
  static int CountInRow(const Image& image, int y, Test test) {
    int count = 0;
    for (int x = 0; x < image.Width(); ++x) count += test(image.Pixel(x, kHeight - 1 - y)) ? 1 : 0;
    return count;
  }

  std::unique_ptr<OffscreenContext> context;
  Renderer* renderer = nullptr;
};

TEST_F(UiRenderTest, APanelWithTextAndTwoBarsDrawsOverTheScene) {
  GameObject& root = MakeCanvas().gameObject();
  UiImage& panel = MakePanel(root, "Panel", {60, 400}, {660, 1000});
  panel.SetColor({0.1f, 0.1f, 0.3f, 1});
  Text& text = MakeBox(panel.gameObject(), "Title", {20, 480}, {580, 580}).gameObject().AddComponent<Text>();
  text.SetText("Монеты: 250 coins");
  text.SetFontSize(48);
  text.SetHorizontalAlignment(HorizontalAlignment::Center);
  text.SetVerticalAlignment(VerticalAlignment::Middle);
  AddBar(panel.gameObject(), "Health", {20, 300}, {580, 360}, {0.9f, 0.1f, 0.1f, 1}, 0.25f);
  AddBar(panel.gameObject(), "Progress", {20, 160}, {580, 220}, {0.1f, 0.9f, 0.1f, 1}, 0.75f);
  const Image image = Draw();

  // Canvas units are half pixels: the bars run from x = 40 to 320, 280 pixels.
  const int red = CountInRow(image, (700 + 760) / 4, IsRed);
  const int green = CountInRow(image, (560 + 620) / 4, IsGreen);
  EXPECT_NEAR(red, 0.25 * 280, 2);
  EXPECT_NEAR(green, 0.75 * 280, 2);
  EXPECT_TRUE(IsRed(image.Pixel(42, kHeight - 1 - 365))) << "the fill starts at the bar's left end";

  // Text shows inside its rectangle (x 40..320, y 440..490) and nowhere else on the panel.
  int inside = 0;
  int outside = 0;
  for (int y = 200; y < 500; ++y) {
    for (int x = 30; x < 330; ++x) {
      if (!IsWhite(image.Pixel(x, kHeight - 1 - y))) continue;
      (x >= 40 && x < 320 && y >= 440 && y < 490 ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 200) << "the text's pixels are there";
  EXPECT_EQ(outside, 0);

  const Color corner = image.Pixel(5, 5);
  EXPECT_NEAR(corner.r, 0.9f, 0.02f) << "the scene's clear shows around the UI";
  EXPECT_NEAR(corner.g, 0.2f, 0.02f);
  const Color panelPixel = image.Pixel(35, kHeight - 1 - 205);
  EXPECT_NEAR(panelPixel.b, 0.3f, 0.02f) << "the panel covers the scene";
  EXPECT_EQ(world.Service<UiScene>().LastDrawCalls(), 1) << "panel, text and bars share one batch";
}

TEST_F(UiRenderTest, SlicedRoundedBoxesKeepRoundCornersAtAnySize) {
  Texture rounded(RoundedBoxImage(24));
  GameObject& root = MakeCanvas().gameObject();
  UiImage& button = MakePanel(root, "Button", {100, 500}, {620, 700});
  button.SetSprite({&rounded, glm::vec4(0.0f), glm::vec4(24.0f)});
  button.SetType(ImageType::Sliced);
  button.SetColor({0.1f, 0.8f, 0.1f, 1});
  const Image image = Draw();
  // In pixels the button spans x 50..310 and y 250..350; its corners are 12 pixels round.
  const auto at = [&](int x, int y) { return image.Pixel(x, kHeight - 1 - y); };
  EXPECT_TRUE(IsGreen(at(180, 300))) << "the middle";
  EXPECT_TRUE(IsGreen(at(51, 300))) << "the straight left edge reaches the rectangle";
  EXPECT_TRUE(IsGreen(at(180, 349))) << "the straight top edge reaches the rectangle";
  EXPECT_FALSE(IsGreen(at(51, 349))) << "the top left corner is cut round";
  EXPECT_FALSE(IsGreen(at(308, 251))) << "the bottom right corner too";
  EXPECT_TRUE(IsGreen(at(56, 344))) << "inside the rounding";
}

}  // namespace
}  // namespace engine
