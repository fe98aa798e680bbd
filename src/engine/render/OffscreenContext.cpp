/*
 * Provides an OpenGL context that draws into memory instead of a window. On the desktop the
 * constructor opens the shared EGL display, creates a context and builds the framebuffers; drawing
 * goes to DrawFramebuffer, and ReadPixels resolves multisampling before it reads the image back.
 * Impl holds the raw handles, and its Destroy serves both the destructor and a constructor that
 * fails halfway. In the browser build construction always throws.
 */
#include "engine/render/OffscreenContext.h"

#include <algorithm>
#include <stdexcept>

#ifdef __EMSCRIPTEN__
// A browser draws only into a page's canvas: offscreen drawing is the desktop's.
namespace engine {

// Empty, yet it must be a complete type for the unique_ptr member to destroy it.
struct OffscreenContext::Impl {};

// No object ever comes to exist here, so the members below only satisfy the interface.
OffscreenContext::OffscreenContext(int width, int height, int) : _width(width), _height(height) {
  throw std::runtime_error("no offscreen context in the browser");
}
OffscreenContext::~OffscreenContext() = default;
void OffscreenContext::MakeCurrent() {}
unsigned OffscreenContext::DrawFramebuffer() const { return 0; }
void OffscreenContext::Present() {}
Image OffscreenContext::ReadPixels() { return Image(0, 0); }

}  // namespace engine
#else
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

namespace engine {
namespace {

// Contexts share the one surfaceless display; terminating it would destroy
// every other context, so the last one out terminates.
int gDisplayUsers = 0;

// Throws before the caller counts a user, so a failure here leaves gDisplayUsers alone.
EGLDisplay OpenDisplay() {
  if (!epoxy_has_egl()) throw std::runtime_error("no EGL library");
  // Asking without a display returns the client extensions, or null when EGL cannot list them.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (clientExtensions == nullptr ||
      !epoxy_extension_in_string(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    throw std::runtime_error("EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)");
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0;
  EGLint minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    throw std::runtime_error(fmt::format("cannot open the surfaceless EGL display (error 0x{:x})", eglGetError()));
  }
  return display;
}

}  // namespace

struct OffscreenContext::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  GLuint drawFramebuffer = 0;  // multisampled when samples > 1
  GLuint resolveFramebuffer = 0;
  GLuint renderbuffers[3] = {0, 0, 0};
  int samples = 1;

  // Copes with a half-built context: GL ignores names that are still 0, and without a context only
  // the display count is released. Resetting the handles makes a second call do nothing.
  void Destroy() {
    if (context != EGL_NO_CONTEXT) {
      // GL deletes names in whichever context is current, so this one has to be current or another
      // context's objects would go.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
      // Without multisampling both names are the same framebuffer, which is deleted once below.
      if (drawFramebuffer != resolveFramebuffer) glDeleteFramebuffers(1, &drawFramebuffer);
      glDeleteFramebuffers(1, &resolveFramebuffer);
      glDeleteRenderbuffers(3, renderbuffers);
      // EGL puts off destroying a context that is still current, so it is released first.
      eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display, context);
      context = EGL_NO_CONTEXT;
    }
    if (display != EGL_NO_DISPLAY && --gDisplayUsers == 0) eglTerminate(display);
    display = EGL_NO_DISPLAY;
  }
};

OffscreenContext::OffscreenContext(int width, int height, int samples)
    : _impl(std::make_unique<Impl>()), _width(width), _height(height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument(fmt::format("offscreen size {}x{} is not positive", width, height));
  }
  Impl& impl = *_impl;
  impl.display = OpenDisplay();
  // Counted as soon as the display is open, so that the decrement in Destroy always has its match,
  // even when a later step throws.
  ++gDisplayUsers;
  try {
    // EGL creates OpenGL ES contexts unless told otherwise.
    if (!eglBindAPI(EGL_OPENGL_API)) throw std::runtime_error("EGL cannot drive desktop OpenGL");
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    // No config is needed, as there is no EGL surface to match; the framebuffer objects below set
    // the formats.
    impl.context = eglCreateContext(impl.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (impl.context == EGL_NO_CONTEXT) {
      throw std::runtime_error(fmt::format("cannot create an OpenGL 3.3 core context (EGL error 0x{:x})", eglGetError()));
    }
    MakeCurrent();

    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamps to 1..maxSamples: with a limit of 8, a request for 16 gives 8, and 0 or less gives 1.
    impl.samples = std::max(1, std::min(samples, static_cast<int>(maxSamples)));

    // Buffer 0 is the single-sampled colour that gets read back, 1 the multisampled colour, used
    // only above one sample, and 2 the depth.
    glGenRenderbuffers(3, impl.renderbuffers);
    glGenFramebuffers(1, &impl.resolveFramebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, impl.renderbuffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, impl.resolveFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, impl.renderbuffers[0]);
    if (impl.samples > 1) {
      glGenFramebuffers(1, &impl.drawFramebuffer);
      glBindFramebuffer(GL_FRAMEBUFFER, impl.drawFramebuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, impl.renderbuffers[1]);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, impl.samples, GL_RGBA8, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, impl.renderbuffers[1]);
    } else {
      impl.drawFramebuffer = impl.resolveFramebuffer;
    }
    // Depth goes to the framebuffer bound at this point, which is the draw framebuffer on both
    // paths. Its sample count must equal the colour buffer's or the framebuffer is incomplete; 0
    // asks for plain storage.
    glBindRenderbuffer(GL_RENDERBUFFER, impl.renderbuffers[2]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, impl.samples > 1 ? impl.samples : 0, GL_DEPTH_COMPONENT24,
                                     width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, impl.renderbuffers[2]);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error(fmt::format("the {}x{} offscreen framebuffer is incomplete", width, height));
    }
  } catch (...) {
    // The destructor does not run when a constructor throws, and Impl does not free its handles by
    // itself.
    impl.Destroy();
    throw;
  }
}

OffscreenContext::~OffscreenContext() {
  // Runs while the context still exists; Destroy then takes it away.
  ReleaseUsers();
  _impl->Destroy();
}

void OffscreenContext::MakeCurrent() {
  eglMakeCurrent(_impl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _impl->context);
}

unsigned OffscreenContext::DrawFramebuffer() const { return _impl->drawFramebuffer; }

// There is no window to swap, so this only submits the queued commands, without waiting for them.
void OffscreenContext::Present() { glFlush(); }

Image OffscreenContext::ReadPixels() {
  MakeCurrent();
  // Multisampled pixels cannot be read directly, so they are first averaged into the resolve
  // framebuffer by a blit between rectangles of equal size.
  if (_impl->drawFramebuffer != _impl->resolveFramebuffer) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _impl->resolveFramebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Later drawing must land in the multisampled framebuffer again.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _impl->drawFramebuffer);
  }
  return ReadFramebuffer(_impl->resolveFramebuffer, _width, _height);
}

}  // namespace engine
#endif
