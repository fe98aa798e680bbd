/*
 * Queues window callbacks as engine input events until the next Poll takes them. Mouse and key
 * callbacks arrive through the WindowEventSink interface in GLFW's terms and are translated before
 * queuing. The last cursor position is remembered, because button callbacks carry none.
 */
#include "engine/input/WindowInputSource.h"

#include <algorithm>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine {
namespace {

KeyCode FromGlfw(int key) {
  // The ranges are mapped by offset, so KeyCode must keep its letters, digits and function keys
  // consecutive and in GLFW's order.
  if (key >= GLFW_KEY_A && key <= GLFW_KEY_Z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key - GLFW_KEY_A);
  if (key >= GLFW_KEY_0 && key <= GLFW_KEY_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + key - GLFW_KEY_0);
  }
  if (key >= GLFW_KEY_F1 && key <= GLFW_KEY_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - GLFW_KEY_F1);
  }
  switch (key) {
    case GLFW_KEY_SPACE: return KeyCode::Space;
    case GLFW_KEY_ENTER: return KeyCode::Return;
    case GLFW_KEY_KP_ENTER: return KeyCode::Return;
    case GLFW_KEY_ESCAPE: return KeyCode::Escape;
    case GLFW_KEY_TAB: return KeyCode::Tab;
    case GLFW_KEY_BACKSPACE: return KeyCode::Backspace;
    case GLFW_KEY_DELETE: return KeyCode::Delete;
    case GLFW_KEY_LEFT: return KeyCode::LeftArrow;
    case GLFW_KEY_RIGHT: return KeyCode::RightArrow;
    case GLFW_KEY_UP: return KeyCode::UpArrow;
    case GLFW_KEY_DOWN: return KeyCode::DownArrow;
    case GLFW_KEY_LEFT_SHIFT: return KeyCode::LeftShift;
    case GLFW_KEY_RIGHT_SHIFT: return KeyCode::RightShift;
    case GLFW_KEY_LEFT_CONTROL: return KeyCode::LeftControl;
    case GLFW_KEY_RIGHT_CONTROL: return KeyCode::RightControl;
    case GLFW_KEY_LEFT_ALT: return KeyCode::LeftAlt;
    case GLFW_KEY_RIGHT_ALT: return KeyCode::RightAlt;
    // OnKey drops keys that map to None.
    default: return KeyCode::None;
  }
}

}  // namespace

WindowInputSource::WindowInputSource(Window& window) : _window(window) { _window.SetEventSink(this); }

// Detaches from the window so that it does not call a destroyed sink; the window must therefore
// outlive this object.
WindowInputSource::~WindowInputSource() { _window.SetEventSink(nullptr); }

// The frame number is not needed: whatever was queued since the last poll is due now.
void WindowInputSource::Poll(long long, std::vector<InputEvent>& events) {
  events.insert(events.end(), _queued.begin(), _queued.end());
  _queued.clear();
}

void WindowInputSource::OnMouseButton(int button, bool pressed) {
  // GLFW numbers left, right, middle as 0, 1, 2, as we do.
  _queued.push_back({pressed ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, button, _cursor,
                     KeyCode::None});
}

void WindowInputSource::OnCursorMoved(double x, double y) {
  // On a window 800 wide with a framebuffer 1600 wide the scale is 2. The max keeps a zero-sized
  // window from dividing by zero.
  const double scaleX = static_cast<double>(_window.FramebufferWidth()) / std::max(_window.Width(), 1);
  const double scaleY = static_cast<double>(_window.FramebufferHeight()) / std::max(_window.Height(), 1);
  // GLFW measures y down from the top, so it is flipped: with a framebuffer 1200 high and a scale
  // of 2, y = 100 becomes 1000.
  _cursor = {static_cast<float>(x * scaleX),
             static_cast<float>(_window.FramebufferHeight() - y * scaleY)};
  _queued.push_back({InputEvent::Kind::PointerMove, 0, _cursor, KeyCode::None});
}

void WindowInputSource::OnKey(int key, bool pressed) {
  KeyCode code = FromGlfw(key);
  if (code == KeyCode::None) return;
  _queued.push_back({pressed ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, 0, {}, code});
}

}  // namespace engine
