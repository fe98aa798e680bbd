#pragma once

#include "engine/scene/World.h"

namespace engine {

/// The size of the picture the game draws, in framebuffer pixels. The window
/// or offscreen target sets it each frame; headless runs keep the portrait
/// default, so camera maths works without a window.
class Screen : public WorldService {
 public:
  static constexpr int kDefaultWidth = 720;
  static constexpr int kDefaultHeight = 1280;

  explicit Screen(World&) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// Sizes below one pixel are raised to one (a minimised window).
  void SetSize(int width, int height);

 private:
  int _width = kDefaultWidth;
  int _height = kDefaultHeight;
};

}  // namespace engine
