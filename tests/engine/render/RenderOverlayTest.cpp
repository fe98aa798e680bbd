/*
 * Checks that overlay passes added to a world's RenderScene run in a drawn frame by ascending
 * order number and receive the context being drawn to.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/render/RenderScene.h"

namespace engine {
namespace {

class RenderOverlayTest : public test_render::RenderFixture {};

TEST_F(RenderOverlayTest, OverlaysRunAfterTheSceneByOrderWithTheContext) {
  std::vector<int> calls;
  RenderScene& scene = world.Service<RenderScene>();
  GraphicsContext* seen = nullptr;
  // Added first but expected last, so insertion order cannot pass. The passes capture locals by
  // reference and must not run once the test body ends.
  scene.AddOverlay(5, [&](GraphicsContext& c) {
    calls.push_back(5);
    seen = &c;
  });
  const auto removed = scene.AddOverlay(1, [&](GraphicsContext&) { calls.push_back(-1); });
  scene.AddOverlay(1, [&](GraphicsContext&) { calls.push_back(1); });
  scene.RemoveOverlay(removed);
  Draw();
  EXPECT_EQ(calls, (std::vector<int>{1, 5})) << "by order; a removed pass is gone";
  EXPECT_EQ(seen, context.get());
}

}  // namespace
}  // namespace engine
