#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupBackground.h"
#include "game/ui/screens/GameScreen.h"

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

}  // namespace
