#include "engine/runner/RunWindowed.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/WindowInputSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine {
namespace {

// About once a second at the usual frame rate.
constexpr long long kSaveRetryFrames = 60;

// Keeps the renderer and input hooked up for the run only, whatever way it ends.
class Attachment {
 public:
  Attachment(World& world, GraphicsContext& context, Window* window)
      : _renderer(world.Service<Renderer>()), _input(world.Service<Input>()) {
    _renderer.Attach(context);
    if (window) {
      _source = std::make_unique<WindowInputSource>(*window);
      _input.SetSource(_source.get());
    }
  }
  ~Attachment() {
    if (_source && _input.Source() == _source.get()) _input.SetSource(nullptr);
    _renderer.Detach();
  }
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

 private:
  Renderer& _renderer;
  Input& _input;
  std::unique_ptr<WindowInputSource> _source;
};

// One run's window (or offscreen target) and its frames, stepped by the caller's loop.
class FrameLoop {
 public:
  FrameLoop(World& world, const RunOptions& options) : _world(world), _options(options) {
    if (options.offscreen) {
      // Nothing could ever close an offscreen run.
      if (options.maxFrames <= 0) throw std::invalid_argument("an offscreen run needs a frame limit");
      _offscreen = std::make_unique<OffscreenContext>(options.window.width, options.window.height);
      _context = _offscreen.get();
    } else {
      _window = std::make_unique<Window>(options.window);
      _context = _window.get();
    }
    _attachment.emplace(world, *_context, options.windowInput ? _window.get() : nullptr);
  }

  long long Frames() const { return _frame; }
  bool OnScreen() const { return _window != nullptr; }

  // Plays one frame; false once the run is over (then it plays none).
  bool Step() {
    if (_options.maxFrames > 0 && _frame >= _options.maxFrames) return false;
    if (_window) {
      _window->PollEvents();
      if (_window->ShouldClose()) return false;
    }
    ++_frame;
    _world.Service<Screen>().SetSize(_context->FramebufferWidth(), _context->FramebufferHeight());
    if (_options.beforeFrame) _options.beforeFrame(_frame);
    _world.Tick();
    const long long shotFrame = _options.screenshotFrame > 0 ? _options.screenshotFrame : _options.maxFrames;
    if (!_options.screenshotPath.empty() && _frame == shotFrame) {
      Screenshot::Save(*_context, _options.screenshotPath);
    }
    _context->Present();
    if (_options.afterFrame) _options.afterFrame(_frame);
    if (_world.Service<Application>().QuitRequested()) return false;
    if (!_window) return true;
    // The frame's work is done: a quiet moment for values the save could not take earlier.
    if (_frame % kSaveRetryFrames == 0) RetryPendingPlatformWrites();
#ifndef __EMSCRIPTEN__
    // The browser paces its animation frames itself.
    _world.Service<Application>().WaitForNextFrame();
#endif
    return true;
  }

 private:
  World& _world;
  RunOptions _options;
  std::unique_ptr<Window> _window;
  std::unique_ptr<OffscreenContext> _offscreen;
  GraphicsContext* _context = nullptr;
  std::optional<Attachment> _attachment;
  long long _frame = 0;
};

}  // namespace

RunOptions RunOptions::OffscreenShot(const std::filesystem::path& path, long long frame) {
  RunOptions options;
  options.offscreen = true;
  options.windowInput = false;
  options.maxFrames = frame;
  options.screenshotFrame = frame;
  options.screenshotPath = path;
  return options;
}

long long RunWindowed(World& world, const RunOptions& options) {
  auto loop = std::make_unique<FrameLoop>(world, options);
#ifdef __EMSCRIPTEN__
  if (loop->OnScreen()) {
    // The page owns the loop: one frame per animation frame, and this call never returns, so
    // the loop (and the world it plays) must live on the heap for the page's lifetime.
    emscripten_set_main_loop_arg(
        [](void* frames) {
          auto* running = static_cast<FrameLoop*>(frames);
          if (running->Step()) return;
          emscripten_cancel_main_loop();
          delete running;
        },
        loop.release(), 0, true);
  }
#endif
  while (loop->Step()) {
  }
  return loop->Frames();
}

}  // namespace engine
