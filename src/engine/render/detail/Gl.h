#pragma once

// The GL declarations: epoxy's loader on the desktop, the browser's WebGL 2 (the OpenGL ES 3.0
// calls the renderer keeps to) on the web.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
