#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Rect.h"
#include "game/ui/screens/GameScreen.h"
#include "support/TempDir.h"

namespace gametest {

/// The game screen drawn offscreen at a phone's size, with its own save, for
/// tests that check what the player sees of the shipped popups.
class PopupPixelStage {
 public:
  /// Throws when this machine has no offscreen OpenGL; callers skip then.
  PopupPixelStage(int width, int height);
  ~PopupPixelStage();
  PopupPixelStage(const PopupPixelStage&) = delete;
  PopupPixelStage& operator=(const PopupPixelStage&) = delete;

  void Run(int frames);
  /// Opens the popup by name and lets its fade-in finish.
  game::Popup& Show(const std::string& name, std::function<void(game::Popup&)> onOpened = {});
  /// The pixels drawn by the last frame, top row first.
  engine::Image ReadPixels() { return _context->ReadPixels(); }
  /// ReadPixels, also kept as popups/<name>.png under the build's test folder for a person to
  /// look at.
  engine::Image Snap(const std::string& name);

  /// How many pixels inside `area` (screen coordinates, origin bottom left) of
  /// `image` match, leaving out a border of `inset` pixels.
  int Count(const engine::Image& image, const engine::Rect& area, const std::function<bool(engine::Color)>& match,
            int inset = 1) const;
  static engine::Rect RectOf(engine::GameObject& object);

  engine::World& world() { return _world; }
  game::GameScreen& screen() { return *_screen; }
  const test::TempDir& dir() const { return _dir; }

 private:
  int _height;
  test::TempDir _dir;
  engine::ManualClock _clock;
  engine::World _world{_clock};
  std::unique_ptr<engine::OffscreenContext> _context;
  engine::Renderer& _renderer;
  game::GameScreen* _screen = nullptr;
};

}  // namespace gametest
