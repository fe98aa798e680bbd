#pragma once

#include <memory>

#include "engine/render/GraphicsContext.h"

namespace engine {

/// A context without a display: Mesa's surfaceless EGL platform with a
/// desktop GL 3.3 core context drawing into a framebuffer object of a fixed
/// size. For render tests and screenshots on machines with no screen.
class OffscreenContext final : public GraphicsContext {
 public:
  /// Throws std::runtime_error saying what is missing when the machine
  /// cannot give such a context. `samples` > 1 draws with multisampling.
  OffscreenContext(int width, int height, int samples = 4);
  ~OffscreenContext() override;

  void MakeCurrent() override;
  int FramebufferWidth() const override { return _width; }
  int FramebufferHeight() const override { return _height; }
  unsigned DrawFramebuffer() const override;
  void Present() override;
  Image ReadPixels() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  int _width;
  int _height;
};

}  // namespace engine
