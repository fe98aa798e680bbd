/*
 * Opens a GLFW window with a GL context, passes its input to one sink and gives the renderer a
 * framebuffer to draw into. On the desktop a frame goes into a multisampled framebuffer handed out
 * by DrawFramebuffer, which Present resolves into the window before swapping; on the web it goes
 * straight to the canvas. A count of open windows, shared by the whole file, decides when GLFW
 * starts and stops. The GLFW and touch callbacks find their way back through the address of the
 * Impl, so that object has to stay where it is while the window is open.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/render/detail/Gl.h"
// epoxy provides the GL declarations; GLFW must not pull in its own.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#endif

namespace engine {
namespace {

// Raised after a window has been created and lowered after it is destroyed; GLFW starts and ends
// at 0. There is no locking, so windows must be opened and closed on one thread, as GLFW itself
// demands.
int gOpenWindows = 0;
// glfwInit and glfwCreateWindow report failure only by their return value; the reason for the
// exception text comes from here.
std::string gLastError;

// Formats the description into a string of our own, because GLFW's text is valid only until the
// callback returns.
void OnGlfwError(int code, const char* description) {
  gLastError = fmt::format("{} (GLFW error 0x{:x})", description, code);
}

void StartGlfw() {
  if (gOpenWindows > 0) return;
  // Set before glfwInit, which GLFW allows, so that a failure of glfwInit itself leaves its reason
  // in gLastError.
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit()) throw std::runtime_error("cannot start the window system: " + gLastError);
}

// Also called when creating a window fails: the count is not yet raised then, so GLFW ends if no
// other window is open and keeps running if one is.
void StopGlfw() {
  if (gOpenWindows == 0) glfwTerminate();
}

#ifdef __EMSCRIPTEN__
// The page's canvas: its CSS size is the page's layout; its backing store follows the device
// pixel ratio, so a phone draws at its screen's own resolution.
constexpr const char* kCanvas = "#canvas";

// A canvas of 390x844 CSS pixels at a ratio of 3 gets a backing store of 1170x2532. A canvas with
// no layout size still gets 1x1.
void FollowPixelRatio() {
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int current[2] = {0, 0};
  emscripten_get_canvas_element_size(kCanvas, &current[0], &current[1]);
  // Setting a canvas's size clears it, even to the same size, so it is set only when it differs.
  if (current[0] != width || current[1] != height) emscripten_set_canvas_element_size(kCanvas, width, height);
}

// Emscripten's GLFW turns each touch into a press at the mouse's last place; touches are ours.
EM_JS(void, TakeTouchesFromGlfw, (), {
  var canvas = Module["canvas"];
  canvas.removeEventListener("touchmove", GLFW.onMousemove, true);
  canvas.removeEventListener("touchstart", GLFW.onMouseButtonDown, true);
  canvas.removeEventListener("touchcancel", GLFW.onMouseButtonUp, true);
  canvas.removeEventListener("touchend", GLFW.onMouseButtonUp, true);
});

int CanvasSize(int axis) {
  int size[2] = {0, 0};
  emscripten_get_canvas_element_size(kCanvas, &size[0], &size[1]);
  return size[axis];
}
#endif


}  // namespace

// The platform side of a window: the GLFW handle, the sink, and either the desktop's multisampled
// target or the web's touch state.
struct Window::Impl {
  GLFWwindow* window = nullptr;
  WindowEventSink* sink = nullptr;

#ifndef __EMSCRIPTEN__
  // The frame is drawn multisampled here and resolved into the window at Present: a software
  // driver takes a tenth of a second longer to open a window whose own pixels are multisampled.
  int samples = 1;
  // 0 means there is no target: Resolve and Release then do nothing, and Target creates one if
  // samples allows.
  GLuint framebuffer = 0;
  GLuint renderbuffers[2] = {0, 0};  // colour, depth
  // The size the target was last given, which may lag behind the window's until Target is called
  // again.
  int width = 0;
  int height = 0;

  // The multisampled target at the window's current framebuffer size.
  GLuint Target(int framebufferWidth, int framebufferHeight) {
    // Framebuffer 0 is the window itself, so without multisampling the frame needs no copy.
    if (samples <= 1) return 0;
    // Nothing is bound on this path, so the caller has to bind the returned name. After a resize
    // the names are kept and only their storage is replaced.
    if (framebuffer != 0 && framebufferWidth == width && framebufferHeight == height) return framebuffer;
    if (framebuffer == 0) {
      glGenFramebuffers(1, &framebuffer);
      glGenRenderbuffers(2, renderbuffers);
    }
    width = framebufferWidth;
    height = framebufferHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
    // A minimised window can report 0x0. Storage of zero size would make the framebuffer
    // incomplete, and the fallback below would then turn multisampling off for good.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, std::max(width, 1), std::max(height, 1));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, std::max(width, 1),
                                     std::max(height, 1));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      spdlog::warn("the window's {}x{} multisampled framebuffer is incomplete; drawing without", width, height);
      Release();
      // Later calls now return 0 at once instead of failing and warning again every frame.
      samples = 1;
      return 0;
    }
    return framebuffer;
  }

  // Copies the drawn frame into the window's own pixels.
  void Resolve() const {
    if (framebuffer == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A multisampled source can't be scaled in a blit, so both rectangles are the same. The stored
    // size is used, not the window's, because that is the size the frame was drawn at.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  // Needs this window's context to be current. The stored size may stay as it is, since Target
  // looks at it only while the framebuffer is not 0.
  void Release() {
    if (framebuffer == 0) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(2, renderbuffers);
    framebuffer = 0;
    renderbuffers[0] = renderbuffers[1] = 0;
  }
#endif

  // Reads the user pointer, so it must be set before a callback can run. The result is null while
  // no sink is set.
  static WindowEventSink* SinkOf(GLFWwindow* window) {
    return static_cast<Impl*>(glfwGetWindowUserPointer(window))->sink;
  }

#ifdef __EMSCRIPTEN__
  // The finger that is the pointer, while it is down.
  std::optional<long> finger;

  // One finger is the pointer, as the mouse is: Emscripten's GLFW leaves touches out.
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* data) {
    Impl& impl = *static_cast<Impl*>(data);
    double cssWidth = 1;
    double cssHeight = 1;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    for (int i = 0; i < event->numTouches; ++i) {
      const EmscriptenTouchPoint& touch = event->touches[i];
      // The event also lists fingers that did not change; without this test a resting finger would
      // be taken for the one that moved or lifted.
      if (!touch.isChanged) continue;
      // The first finger down becomes the pointer. A second one put down meanwhile has another
      // identifier and is skipped on the next line.
      if (!impl.finger && type == EMSCRIPTEN_EVENT_TOUCHSTART) impl.finger = touch.identifier;
      if (impl.finger != touch.identifier || impl.sink == nullptr) continue;
      // Canvas pixels, as GLFW reports the mouse.
      impl.sink->OnCursorMoved(touch.targetX * CanvasSize(0) / std::max(cssWidth, 1.0),
                               touch.targetY * CanvasSize(1) / std::max(cssHeight, 1.0));
      // Sent after the position, so the sink already knows where the press lands. A touch at CSS x
      // 120 on a canvas 360 wide with 1080 pixels arrives as 120 * 1080 / 360 = 360.
      if (type == EMSCRIPTEN_EVENT_TOUCHSTART) impl.sink->OnMouseButton(0, true);
      // A cancelled touch counts as a release too, or the button would stay down in the sink.
      if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        impl.sink->OnMouseButton(0, false);
        impl.finger.reset();
      }
    }
    // Handled: the browser makes up no mouse events from the touch, and does not scroll.
    return EM_TRUE;
  }

  void ListenForTouches() {
    TakeTouchesFromGlfw();
    // The browser keeps this pointer as the callbacks' data, so StopListening has to run before
    // the Impl is destroyed.
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
  }

  // A null callback removes the one set before. The loop names the _on_thread functions because
  // the shorter names are macros and have no address to put in a list.
  void StopListening() {
    for (auto set : {emscripten_set_touchstart_callback_on_thread, emscripten_set_touchmove_callback_on_thread,
                     emscripten_set_touchend_callback_on_thread, emscripten_set_touchcancel_callback_on_thread}) {
      set(kCanvas, nullptr, EM_TRUE, nullptr, EM_CALLBACK_THREAD_CONTEXT_CALLING_THREAD);
    }
  }
#endif
};

Window::Window(const WindowOptions& options) : _impl(std::make_unique<Impl>()) {
  StartGlfw();
  // GLFW keeps hints from one window to the next, so they are reset before this window's own are
  // set.
  glfwDefaultWindowHints();
#ifdef __EMSCRIPTEN__
  // WebGL 2, the browser's OpenGL ES 3.0.
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
#else
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  // macOS gives a 3.3 core context only if it is forward-compatible.
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
#endif
  glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
#ifdef __EMSCRIPTEN__
  // The canvas itself is multisampled here, as there is no separate target on the web.
  glfwWindowHint(GLFW_SAMPLES, options.samples > 1 ? options.samples : 0);
#else
  glfwWindowHint(GLFW_SAMPLES, 0);
#endif
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  if (window == nullptr) {
    // The destructor does not run for a constructor that throws, so GLFW is ended here.
    StopGlfw();
    throw std::runtime_error(fmt::format("cannot open a {}x{} window with OpenGL 3.3: {}", options.width,
                                         options.height, gLastError));
  }
  ++gOpenWindows;
  _impl->window = window;
  // Comes before the callbacks are installed, since each of them goes through this pointer to find
  // the sink.
  glfwSetWindowUserPointer(window, _impl.get());
  glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int) {
    if (WindowEventSink* sink = Impl::SinkOf(w)) sink->OnMouseButton(button, action == GLFW_PRESS);
  });
  glfwSetCursorPosCallback(window, [](GLFWwindow* w, double x, double y) {
    if (WindowEventSink* sink = Impl::SinkOf(w)) sink->OnCursorMoved(x, y);
  });
  glfwSetKeyCallback(window, [](GLFWwindow* w, int key, int, int action, int) {
    // Key repeats are not new presses.
    if (action == GLFW_REPEAT) return;
    // Desktop players quit with Escape as with the close button.
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) glfwSetWindowShouldClose(w, GLFW_TRUE);
    // Escape reaches the sink as well; above it only sets the flag that ShouldClose reads.
    if (WindowEventSink* sink = Impl::SinkOf(w)) sink->OnKey(key, action == GLFW_PRESS);
  });
#ifdef __EMSCRIPTEN__
  _impl->ListenForTouches();
  FollowPixelRatio();
#endif
  // The swap interval and the GL queries below act on whichever context is current.
  MakeCurrent();
  glfwSwapInterval(options.vsync ? 1 : 0);
#ifndef __EMSCRIPTEN__
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Asking for 8 where the driver allows 4 gives 4; asking for 0 gives 1, which Target takes as no
  // multisampling.
  _impl->samples = std::max(1, std::min(options.samples, static_cast<int>(maxSamples)));
#endif
  spdlog::info("Window {}x{}, framebuffer {}x{}, {}", options.width, options.height, FramebufferWidth(),
               FramebufferHeight(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
  // Comes first, while the context still exists.
  ReleaseUsers();
#ifdef __EMSCRIPTEN__
  _impl->StopListening();
#endif
#ifndef __EMSCRIPTEN__
  // Another window's context may be current, and Release would then delete names in the wrong one.
  MakeCurrent();
  _impl->Release();
#endif
  glfwDestroyWindow(_impl->window);
  --gOpenWindows;
  StopGlfw();
}

void Window::MakeCurrent() { glfwMakeContextCurrent(_impl->window); }

#ifdef __EMSCRIPTEN__
unsigned Window::DrawFramebuffer() const { return 0; }
void Window::Present() { glfwSwapBuffers(_impl->window); }
#else
// May create or resize the target, so the context must be current already; this call does not make
// it so.
unsigned Window::DrawFramebuffer() const { return _impl->Target(FramebufferWidth(), FramebufferHeight()); }

void Window::Present() {
  MakeCurrent();
  _impl->Resolve();
  glfwSwapBuffers(_impl->window);
}
#endif

Image Window::ReadPixels() {
  MakeCurrent();
#ifndef __EMSCRIPTEN__
  // Multisampled pixels can't be read directly, so they are resolved into framebuffer 0, which is
  // then read.
  _impl->Resolve();
#endif
  return ReadFramebuffer(0, FramebufferWidth(), FramebufferHeight());
}

#ifdef __EMSCRIPTEN__
int Window::FramebufferWidth() const { return CanvasSize(0); }
int Window::FramebufferHeight() const { return CanvasSize(1); }
// GLFW reports the cursor in canvas pixels there: a window unit is a framebuffer pixel.
int Window::Width() const { return FramebufferWidth(); }
int Window::Height() const { return FramebufferHeight(); }
#else
int Window::FramebufferWidth() const {
  int width = 0;
  glfwGetFramebufferSize(_impl->window, &width, nullptr);
  return width;
}

int Window::FramebufferHeight() const {
  int height = 0;
  glfwGetFramebufferSize(_impl->window, nullptr, &height);
  return height;
}

int Window::Width() const {
  int width = 0;
  glfwGetWindowSize(_impl->window, &width, nullptr);
  return width;
}

int Window::Height() const {
  int height = 0;
  glfwGetWindowSize(_impl->window, nullptr, &height);
  return height;
}
#endif

void Window::SetTitle(const std::string& title) { glfwSetWindowTitle(_impl->window, title.c_str()); }
bool Window::ShouldClose() const { return glfwWindowShouldClose(_impl->window) != 0; }
void Window::RequestClose() { glfwSetWindowShouldClose(_impl->window, GLFW_TRUE); }
void Window::PollEvents() {
#ifdef __EMSCRIPTEN__
  // The page's layout may have changed (a phone turned, a browser bar hidden).
  FollowPixelRatio();
#endif
  // On the desktop the mouse and key callbacks run inside this call, so the sink is called before
  // it returns.
  glfwPollEvents();
}
// The sink is looked up at each event, so a change counts from the next one. Set null before
// destroying a sink that is still in use.
void Window::SetEventSink(WindowEventSink* sink) { _impl->sink = sink; }

}  // namespace engine
