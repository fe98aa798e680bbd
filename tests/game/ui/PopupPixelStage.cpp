/*
 * Renders a game screen offscreen so that tests can advance frames, open popups and examine the
 * pixels. The constructor opens the save and takes today's reward before the screen object exists,
 * then attaches the renderer to the context; the destructor detaches it. Run moves the clock and
 * the world together, Show relies on Run to get a popup created and settled, and Snap and Count
 * work on the image of the last frame.
 */
#include "game/ui/PopupPixelStage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/Popup.h"
#include "support/DailyRewardTaken.h"

namespace gametest {

PopupPixelStage::PopupPixelStage(int width, int height)
    : _height(height),
      _context(std::make_unique<engine::OffscreenContext>(width, height)),
      _renderer(_world.Service<engine::Renderer>()) {
  engine::OpenPlatformStore(_dir / "save.db");
  test::TakeTodaysDailyReward();
  _renderer.Attach(*_context);
  _world.Service<engine::Screen>().SetSize(width, height);
  _world.ActiveScene().CreateObject("Camera").AddComponent<engine::Camera>();
  engine::GameObject& object = _world.ActiveScene().CreateObject("Screen");
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>();
  _screen = &object.AddComponent<game::GameScreen>();
}

// Members are destroyed in reverse order, so _context goes before _world, which provides the
// renderer. Detaching here, ahead of both, keeps the renderer from holding a destroyed context.
PopupPixelStage::~PopupPixelStage() { _renderer.Detach(); }

void PopupPixelStage::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    _clock.Advance(1.0 / 60.0);
    _world.Tick();
  }
}

game::Popup& PopupPixelStage::Show(const std::string& name, std::function<void(game::Popup&)> onOpened) {
  _screen->OpenPopup<game::Popup>(name, std::move(onOpened));
  // Thirty frames of 1/60 s make half a second. Without them the new popup would not be in the
  // list that the next line reads.
  Run(30);
  return *_screen->CurrentPopupsP().back().Get();
}

int PopupPixelStage::Count(const engine::Image& image, const engine::Rect& area,
                           const std::function<bool(engine::Color)>& match, int inset) const {
  int hits = 0;
  for (int y = static_cast<int>(area.min.y) + inset; y < static_cast<int>(area.max.y) - inset; ++y) {
    for (int x = static_cast<int>(area.min.x) + inset; x < static_cast<int>(area.max.x) - inset; ++x) {
      // Rows are flipped because the image starts at the top: with a height of 100, screen y 0
      // reads row 99.
      hits += match(image.Pixel(x, _height - 1 - y)) ? 1 : 0;
    }
  }
  return hits;
}

engine::Rect PopupPixelStage::RectOf(engine::GameObject& object) {
  return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

engine::Image PopupPixelStage::Snap(const std::string& name) {
  engine::Image image = ReadPixels();
  if (const char* tmp = std::getenv("SE_TEST_TMP")) {
    const std::filesystem::path folder = std::filesystem::path(tmp) / "popups";
    std::filesystem::create_directories(folder);
    image.WritePng(folder / (name + ".png"));
  }
  return image;
}

}  // namespace gametest
