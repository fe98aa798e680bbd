#pragma once

#include <vector>

#include "engine/input/InputSource.h"
#include "engine/render/Window.h"

namespace engine {

/// Input from a desktop window: the mouse as the pointer and the keyboard.
/// Cursor positions are turned into framebuffer pixels from the bottom left,
/// so they match the picture on high-DPI screens too.
class WindowInputSource final : public InputSource, public WindowEventSink {
 public:
  explicit WindowInputSource(Window& window);
  ~WindowInputSource() override;
  WindowInputSource(const WindowInputSource&) = delete;
  WindowInputSource& operator=(const WindowInputSource&) = delete;

  void Poll(long long frame, std::vector<InputEvent>& events) override;
  void OnMouseButton(int button, bool pressed) override;
  void OnCursorMoved(double x, double y) override;
  void OnKey(int key, bool pressed) override;

 private:
  Window& _window;
  glm::vec2 _cursor{0.0f};
  std::vector<InputEvent> _queued;
};

}  // namespace engine
