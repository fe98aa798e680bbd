/*
 * Opens the real settings popup through the game screen and checks it in two ways. One test runs a
 * bare world on a hand-driven clock and looks at objects: the popup fades in, then disappears with
 * its background after a tap. The other draws the popup offscreen and counts coloured pixels
 * inside the sound toggle, which catches an ON and an OFF label drawn over each other where object
 * flags alone might not.
 */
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
#include "game/ui/PopupPixelStage.h"
#include "support/TempDir.h"

namespace {

// The shipped configuration and templates, as the game scene's screen opens them.
TEST(ShippedPopups, TheSettingsPopupFadesInAndClosesOnABackgroundTap) {
  // The world keeps using this clock, so the clock is declared first and outlives it. Time moves
  // only when run() advances it: 30 frames of 1/60 s are half a second, enough for the fades here.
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

  // The handle turns false once its popup is destroyed. It is taken before the tap because the
  // plain reference above must not be touched after the popup has closed.
  engine::Handle<game::Popup> alive = &popup;
  // Clicks the background's button directly, without pointer input, so no hit test is involved.
  screen.CurrentPanelsP().back()->Button()->OnPointerClick(engine::PointerEventData{});
  run(30);
  EXPECT_FALSE(alive);
  EXPECT_TRUE(object.Children().empty()) << "popup and background are gone";
}

// What the player sees of the sound toggle: the shipped settings popup drawn offscreen.
class SettingsPopupPixels : public ::testing::Test {
 protected:
  // Building the stage throws where no OpenGL context can be made. Skipping here also keeps the
  // test body from running, so it never meets the null stage and screen.
  void SetUp() override {
    try {
      stage = std::make_unique<gametest::PopupPixelStage>(360, 640);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    // The switch goes through the scene's sound system, silent here.
    stage->world().ActiveScene().CreateObject("Sound").AddComponent<game::SoundSystem>();
    screen = &stage->screen();
  }

  void Run(int frames) { stage->Run(frames); }
  // Looks in the topmost popup, so the settings popup has to be open and on top.
  engine::GameObject& Toggle() { return *screen->CurrentPopupsP().back()->gameObject().Find("SoundToggle"); }

  struct Look {
    int white = 0;  // the ON label
    int green = 0;  // the ON face
    int grey = 0;   // the OFF label
  };
  // The pixels inside the toggle, as drawn now.
  Look LookOfTheToggle() {
    const engine::Image image = stage->ReadPixels();
    const engine::Rect area = gametest::PopupPixelStage::RectOf(Toggle());
    Look look;
    // The three tests cannot match the same pixel: white needs red above 0.9 and green needs it
    // below 0.4, while grey needs green below 0.6 where both others need more. Grey must also be
    // bluish, with blue above red, so (0.3, 0.35, 0.45) counts and a neutral (0.3, 0.3, 0.3) does
    // not.
    look.white = stage->Count(image, area, [](engine::Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
    look.green = stage->Count(image, area, [](engine::Color c) { return c.g > 0.6f && c.r < 0.4f && c.b < 0.5f; });
    look.grey = stage->Count(
        image, area, [](engine::Color c) { return c.r < 0.6f && c.g < 0.6f && c.b < 0.7f && c.b > c.r; });
    return look;
  }

  std::unique_ptr<gametest::PopupPixelStage> stage;
  game::GameScreen* screen = nullptr;
};

TEST_F(SettingsPopupPixels, TheSoundToggleShowsOnlyOnOrOnlyOff) {
  // The setting is persistent, so it is forced on before the popup opens; otherwise the first look
  // could find the toggle already off.
  game::SoundSystem::SetSoundEnabledPersistent(true);
  screen->Settings();
  Run(30);
  const Look on = LookOfTheToggle();
  EXPECT_GT(on.green, 100) << "the ON face";
  EXPECT_GT(on.white, 20) << "the ON label";

  Toggle().GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
  Run(2);
  const Look off = LookOfTheToggle();
  // Zero is exact on purpose: one leftover pixel of the ON look fails. The checks for what should
  // be visible use a minimum count instead, so small changes in the drawing do not matter.
  EXPECT_EQ(off.green, 0) << "no ON face";
  EXPECT_EQ(off.white, 0) << "no ON label over the OFF one";
  EXPECT_GT(off.grey, 20) << "the OFF label";
}

}  // namespace
