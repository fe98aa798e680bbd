#pragma once

#include <filesystem>

#include "engine/render/Image.h"

namespace engine {

class GraphicsContext;

/// Reading back what a context drew this frame (call before it is presented).
class Screenshot {
 public:
  /// The frame's pixels, top row first.
  static Image Capture(GraphicsContext& context);
  /// Captures and writes a PNG; throws std::runtime_error naming the file when it cannot.
  static void Save(GraphicsContext& context, const std::filesystem::path& path);
};

}  // namespace engine
