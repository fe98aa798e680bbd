#include "engine/render/Window.h"

#include <stdexcept>

#include <epoxy/gl.h>
// epoxy provides the GL declarations; GLFW must not pull in its own.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

int gOpenWindows = 0;
std::string gLastError;

void OnGlfwError(int code, const char* description) {
  gLastError = fmt::format("{} (GLFW error 0x{:x})", description, code);
}

void StartGlfw() {
  if (gOpenWindows > 0) return;
  glfwSetErrorCallback(OnGlfwError);
  if (!glfwInit()) throw std::runtime_error("cannot start the window system: " + gLastError);
}

void StopGlfw() {
  if (gOpenWindows == 0) glfwTerminate();
}

}  // namespace

struct Window::Impl {
  GLFWwindow* window = nullptr;
  WindowEventSink* sink = nullptr;

  static WindowEventSink* SinkOf(GLFWwindow* window) {
    return static_cast<Impl*>(glfwGetWindowUserPointer(window))->sink;
  }
};

Window::Window(const WindowOptions& options) : _impl(std::make_unique<Impl>()) {
  StartGlfw();
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
  glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
  glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
  glfwWindowHint(GLFW_RESIZABLE, options.resizable ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_VISIBLE, options.visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_SAMPLES, options.samples > 1 ? options.samples : 0);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  if (window == nullptr) {
    StopGlfw();
    throw std::runtime_error(fmt::format("cannot open a {}x{} window with OpenGL 3.3: {}", options.width,
                                         options.height, gLastError));
  }
  ++gOpenWindows;
  _impl->window = window;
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
    if (WindowEventSink* sink = Impl::SinkOf(w)) sink->OnKey(key, action == GLFW_PRESS);
  });
  MakeCurrent();
  glfwSwapInterval(options.vsync ? 1 : 0);
  spdlog::info("Window {}x{}, framebuffer {}x{}, {}", options.width, options.height, FramebufferWidth(),
               FramebufferHeight(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
  ReleaseUsers();
  glfwDestroyWindow(_impl->window);
  --gOpenWindows;
  StopGlfw();
}

void Window::MakeCurrent() { glfwMakeContextCurrent(_impl->window); }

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

void Window::Present() { glfwSwapBuffers(_impl->window); }

Image Window::ReadPixels() {
  MakeCurrent();
  return ReadFramebuffer(0, FramebufferWidth(), FramebufferHeight());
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

void Window::SetTitle(const std::string& title) { glfwSetWindowTitle(_impl->window, title.c_str()); }
bool Window::ShouldClose() const { return glfwWindowShouldClose(_impl->window) != 0; }
void Window::RequestClose() { glfwSetWindowShouldClose(_impl->window, GLFW_TRUE); }
void Window::PollEvents() { glfwPollEvents(); }
void Window::SetEventSink(WindowEventSink* sink) { _impl->sink = sink; }

}  // namespace engine
