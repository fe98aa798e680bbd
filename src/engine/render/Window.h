#pragma once

#include <memory>
#include <string>

#include "engine/render/GraphicsContext.h"

namespace engine {

struct WindowOptions {
  /// Window size in screen units; the framebuffer may be larger on high-DPI screens.
  int width = 720;
  int height = 1280;
  std::string title = "Squad Escort";
  bool resizable = true;
  bool vsync = true;
  bool visible = true;
  /// Multisampling; 1 turns it off.
  int samples = 4;
};

/// Receives a window's raw input. Codes are the platform's (GLFW's key and
/// mouse button numbers); positions are window units from the top left.
class WindowEventSink {
 public:
  virtual ~WindowEventSink() = default;
  virtual void OnMouseButton(int button, bool pressed) = 0;
  virtual void OnCursorMoved(double x, double y) = 0;
  virtual void OnKey(int key, bool pressed) = 0;
};

/// A desktop window (GLFW) with an OpenGL 3.3 core context.
class Window final : public GraphicsContext {
 public:
  /// Throws std::runtime_error with the platform's reason when no window can
  /// be opened (no display, no GL 3.3).
  explicit Window(const WindowOptions& options = {});
  ~Window() override;

  void MakeCurrent() override;
  int FramebufferWidth() const override;
  int FramebufferHeight() const override;
  unsigned DrawFramebuffer() const override;
  /// Swaps buffers (waiting for the display's refresh with vsync).
  void Present() override;
  Image ReadPixels() override;

  /// Window size in screen units.
  int Width() const;
  int Height() const;
  void SetTitle(const std::string& title);
  /// True once the close button, Escape or RequestClose asked the window to
  /// close.
  bool ShouldClose() const;
  /// Asks the loop to end, as the window's close button does.
  void RequestClose();
  /// Delivers pending window events (input goes to the sink).
  void PollEvents();
  /// Not owned; null stops delivery.
  void SetEventSink(WindowEventSink* sink);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
