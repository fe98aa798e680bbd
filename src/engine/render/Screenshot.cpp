/*
 * Reads a context's pixels into an Image and can write them out as a PNG.
 */
#include "engine/render/Screenshot.h"

#include <spdlog/spdlog.h>

#include "engine/render/GraphicsContext.h"

namespace engine {

Image Screenshot::Capture(GraphicsContext& context) { return context.ReadPixels(); }

void Screenshot::Save(GraphicsContext& context, const std::filesystem::path& path) {
  Image image = Capture(context);
  image.WritePng(path);
  // Reached only when WritePng has not thrown.
  spdlog::info("Screenshot {}x{} written to {}", image.Width(), image.Height(), path.string());
}

}  // namespace engine
