#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupBackground.h"
#include "game/audio/SoundSystem.h"
#include "game/ui/screens/GameScreen.h"
#include "support/TempDir.h"

namespace {

// The shipped configuration and templates, as the game scene's screen opens them.
TEST(ShippedPopups, TheSettingsPopupFadesInAndClosesOnABackgroundTap) {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::GameObject& object = world.ActiveScene().CreateObject("Screen");
  object.AddComponent<engine::RectTransform>();
  auto& screen = object.AddComponent<game::GameScreen>();
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(1.0 / 60.0);
      world.Tick();
    }
  };

  screen.Settings();
  run(30);
  ASSERT_EQ(screen.CurrentPopupsP().size(), 1u);
  game::Popup& popup = *screen.CurrentPopupsP().back().Get();
  auto* window = popup.gameObject().Find("Window");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->ActiveSelf());
  EXPECT_FLOAT_EQ(window->GetComponent<engine::CanvasGroup>()->Alpha(), 1.0f);

  engine::Handle<game::Popup> alive = &popup;
  screen.CurrentPanelsP().back()->Button()->OnPointerClick(engine::PointerEventData{});
  run(30);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(object.Children().empty()) << "popup and background are gone";
}

// What the player sees of the sound toggle: the shipped settings popup drawn offscreen.
class SettingsPopupPixels : public ::testing::Test {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  void SetUp() override {
    try {
      context = std::make_unique<engine::OffscreenContext>(kWidth, kHeight);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    engine::OpenPlatformStore(dir / "save.db");
    renderer = &world.Service<engine::Renderer>();
    renderer->Attach(*context);
    world.Service<engine::Screen>().SetSize(kWidth, kHeight);
    world.ActiveScene().CreateObject("Camera").AddComponent<engine::Camera>();
    // The switch goes through the scene's sound system, silent here.
    world.ActiveScene().CreateObject("Sound").AddComponent<game::SoundSystem>();
    engine::GameObject& object = world.ActiveScene().CreateObject("Screen");
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Canvas>();
    screen = &object.AddComponent<game::GameScreen>();
  }
  void TearDown() override {
    if (renderer) renderer->Detach();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(1.0 / 60.0);
      world.Tick();
    }
  }
  engine::GameObject& Toggle() { return *screen->CurrentPopupsP().back()->gameObject().Find("SoundToggle"); }

  struct Look {
    int white = 0;  // the ON label
    int green = 0;  // the ON face
    int grey = 0;   // the OFF label
  };
  // The pixels inside the toggle, as drawn now.
  Look LookOfTheToggle() {
    const engine::Image image = context->ReadPixels();
    const engine::Rect area = Toggle().GetComponent<engine::RectTransform>()->ScreenRect();
    Look look;
    for (int y = static_cast<int>(area.min.y) + 1; y < static_cast<int>(area.max.y) - 1; ++y) {
      for (int x = static_cast<int>(area.min.x) + 1; x < static_cast<int>(area.max.x) - 1; ++x) {
        const engine::Color c = image.Pixel(x, kHeight - 1 - y);
        look.white += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
        look.green += c.g > 0.6f && c.r < 0.4f && c.b < 0.5f ? 1 : 0;
        look.grey += c.r < 0.6f && c.g < 0.6f && c.b < 0.7f && c.b > c.r ? 1 : 0;
      }
    }
    return look;
  }

  test::TempDir dir;
  engine::ManualClock clock;
  engine::World world{clock};
  std::unique_ptr<engine::OffscreenContext> context;
  engine::Renderer* renderer = nullptr;
  game::GameScreen* screen = nullptr;
};

TEST_F(SettingsPopupPixels, TheSoundToggleShowsOnlyOnOrOnlyOff) {
  game::SoundSystem::SetSoundEnabledPersistent(true);
  screen->Settings();
  Run(30);
  const Look on = LookOfTheToggle();
  EXPECT_GT(on.green, 100) << "the ON face";
  EXPECT_GT(on.white, 20) << "the ON label";

  Toggle().GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
  Run(2);
  const Look off = LookOfTheToggle();
  EXPECT_EQ(off.green, 0) << "no ON face";
  EXPECT_EQ(off.white, 0) << "no ON label over the OFF one";
  EXPECT_GT(off.grey, 20) << "the OFF label";
}

}  // namespace
