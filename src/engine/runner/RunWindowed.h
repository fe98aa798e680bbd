#pragma once

#include <filesystem>
#include <functional>

#include "engine/render/Window.h"

namespace engine {

class World;

struct RunOptions {
  /// Size, title, vsync and so on; with `offscreen` only the size counts.
  WindowOptions window;
  /// Draws into an offscreen EGL framebuffer of the window's size instead of
  /// a window (no display needed); there is then no user input, and frames
  /// follow each other as fast as they run.
  bool offscreen = false;
  /// Stops after this many frames; 0 runs until the window is closed (an
  /// offscreen run must have a limit).
  long long maxFrames = 0;
  /// Writes a PNG of this frame (1 is the first); 0 with a path: the last
  /// frame of a run limited by maxFrames.
  long long screenshotFrame = 0;
  std::filesystem::path screenshotPath;
  /// Feeds the world's Input from the window (ignored offscreen); off when the
  /// caller drives Input with its own source.
  bool windowInput = true;
  /// Runs before each frame with its number: for example to advance a manual clock.
  std::function<void(long long frame)> beforeFrame;
  /// Runs after each frame is shown (its buffers swapped), with its number.
  std::function<void(long long frame)> afterFrame;

  /// An offscreen run of `frame` frames driven by the caller's own input, writing the last one to
  /// `path`.
  static RunOptions OffscreenShot(const std::filesystem::path& path, long long frame);
};

/// Opens a window (or offscreen target), attaches the world's Renderer to it
/// and ticks the world until the window closes, the world's Application asks
/// to quit or maxFrames passed, a window's
/// frames paced to the world's Application target frame rate, optionally
/// writing a screenshot. Returns the number of frames run. Throws
/// std::runtime_error when no window or context can be had or the screenshot
/// cannot be written. Everything it attached is detached again on return.
long long RunWindowed(World& world, const RunOptions& options);

}  // namespace engine
