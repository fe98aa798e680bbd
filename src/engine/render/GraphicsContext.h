#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// An OpenGL 3.3 core context and the picture it draws into: a window's back
/// buffer or an offscreen framebuffer. GL resources made for a context must be
/// released while it still exists; users register for that with OnRelease.
class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;
  GraphicsContext(const GraphicsContext&) = delete;
  GraphicsContext& operator=(const GraphicsContext&) = delete;

  virtual void MakeCurrent() = 0;
  /// Size of the picture in pixels (on high-DPI screens larger than the window).
  virtual int FramebufferWidth() const = 0;
  virtual int FramebufferHeight() const = 0;
  /// The GL framebuffer object to draw into (0 is a window's own).
  virtual unsigned DrawFramebuffer() const = 0;
  /// Shows the finished frame.
  virtual void Present() = 0;
  /// The pixels drawn so far this frame, top row first; call before Present.
  virtual Image ReadPixels() = 0;

  using ReleaseId = unsigned;
  /// Calls `release`, with this context current, before the context goes away.
  ReleaseId OnRelease(std::function<void()> release);
  /// Forgets a release call; for users that released on their own.
  void CancelRelease(ReleaseId id);

 protected:
  GraphicsContext() = default;
  /// Runs the release calls, newest first; each backend calls it first thing
  /// in its destructor, while its context still works.
  void ReleaseUsers();
  /// Reads the colour of `framebuffer` (bound for reading) into an image.
  static Image ReadFramebuffer(unsigned framebuffer, int width, int height);

 private:
  std::vector<std::pair<ReleaseId, std::function<void()>>> _releases;
  ReleaseId _nextRelease = 1;
};

}  // namespace engine
