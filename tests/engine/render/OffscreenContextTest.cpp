#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/detail/Gl.h"

namespace engine {
namespace {

Color ClearedPixel(OffscreenContext& context, Color colour) {
  context.MakeCurrent();
  glBindFramebuffer(GL_FRAMEBUFFER, context.DrawFramebuffer());
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT);
  return context.ReadPixels().Pixel(0, 0);
}

// The display opened ahead serves the next context; after the last context closed it, opening it
// ahead again (twice even, at once) serves the next one again.
TEST(OffscreenContextTest, TheDisplayOpenedAheadServesTheNextContext) {
  try {
    OffscreenContext probe(8, 8);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
  }
  const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
  for (const Color colour : colours) {
    const OffscreenContext::DisplayAhead first;
    const OffscreenContext::DisplayAhead second;
    OffscreenContext context(8, 8, 1);
    EXPECT_EQ(ClearedPixel(context, colour), colour);
  }
  // Opened ahead while a context lives, then that context closes the display: the two wait
  // for each other, and the next context opens it again.
  {
    auto context = std::make_unique<OffscreenContext>(8, 8, 1);
    const OffscreenContext::DisplayAhead ahead;
    context.reset();
  }
  // Opened ahead and never used: it waits for the opening when it goes.
  { const OffscreenContext::DisplayAhead unused; }
  OffscreenContext context(8, 8, 1);
  EXPECT_EQ(ClearedPixel(context, colours[0]), colours[0]);
}

}  // namespace
}  // namespace engine
