/*
 * Keeps the list of callbacks that free GL resources before a context goes away, and reads a
 * framebuffer back into an Image.
 */
#include "engine/render/GraphicsContext.h"

#include <algorithm>

#include "engine/render/detail/Gl.h"

#include "engine/render/detail/DriverResidency.h"

namespace engine {

GraphicsContext::ReleaseId GraphicsContext::OnRelease(std::function<void()> release) {
  ReleaseId id = _nextRelease++;
  _releases.emplace_back(id, std::move(release));
  return id;
}

void GraphicsContext::CancelRelease(ReleaseId id) {
  std::erase_if(_releases, [id](const auto& entry) { return entry.first == id; });
}

void GraphicsContext::ReleaseUsers() {
  // Every backend calls this while its context still exists, so the driver is loaded.
  detail::KeepDriverResident();
  // With nothing registered, the context is not made current.
  if (_releases.empty()) return;
  MakeCurrent();
  while (!_releases.empty()) {
    // Takes the entry off the list before running it, so a callback may itself call OnRelease or
    // CancelRelease without disturbing the loop.
    auto release = std::move(_releases.back().second);
    _releases.pop_back();
    release();
  }
}

Image GraphicsContext::ReadFramebuffer(unsigned framebuffer, int width, int height) {
  Image image(width, height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // Makes GL write rows without padding, matching Image's layout at every width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes().data());
  image.FlipVertically();
  return image;
}

}  // namespace engine
