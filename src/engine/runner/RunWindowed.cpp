#include "engine/runner/RunWindowed.h"

#include <memory>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/WindowInputSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"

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

}  // namespace

long long RunWindowed(World& world, const RunOptions& options) {
  std::unique_ptr<Window> window;
  std::unique_ptr<OffscreenContext> offscreen;
  GraphicsContext* context = nullptr;
  if (options.offscreen) {
    // Nothing could ever close an offscreen run.
    if (options.maxFrames <= 0) throw std::invalid_argument("an offscreen run needs a frame limit");
    offscreen = std::make_unique<OffscreenContext>(options.window.width, options.window.height);
    context = offscreen.get();
  } else {
    window = std::make_unique<Window>(options.window);
    context = window.get();
  }
  Attachment attachment(world, *context, options.windowInput ? window.get() : nullptr);

  const long long shotFrame = options.screenshotFrame > 0 ? options.screenshotFrame : options.maxFrames;
  long long frame = 0;
  while (options.maxFrames <= 0 || frame < options.maxFrames) {
    if (window) {
      window->PollEvents();
      if (window->ShouldClose()) break;
    }
    ++frame;
    world.Service<Screen>().SetSize(context->FramebufferWidth(), context->FramebufferHeight());
    if (options.beforeFrame) options.beforeFrame(frame);
    world.Tick();
    if (!options.screenshotPath.empty() && frame == shotFrame) {
      Screenshot::Save(*context, options.screenshotPath);
    }
    context->Present();
    if (options.afterFrame) options.afterFrame(frame);
    if (world.Service<Application>().QuitRequested()) break;
    if (!window) continue;
    // The frame's work is done: a quiet moment for values the save could not take earlier.
    if (frame % kSaveRetryFrames == 0) RetryPendingPlatformWrites();
    world.Service<Application>().WaitForNextFrame();
  }
  return frame;
}

}  // namespace engine
