/*
 * Renders the cart, its ring and a door offscreen and samples single pixels at known world points
 * to see that the parts differ in colour. SetUp makes the context and camera, the test places the
 * objects and runs frames, and PixelOf maps a world point to the picture.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/CartStage.h"
#include "support/LookScene.h"

namespace gametest {
namespace {

// The shipped cart with its ring and route line before a shipped door, drawn offscreen from
// above and behind as play shows it. The picture is also written under the test folder
// (cart/CartLook.png) for a person to look at.
class CartLook : public testing::Test, public CartStage {
 protected:
  static constexpr int kSize = 512;

  void SetUp() override {
    try {
      context = std::make_unique<engine::OffscreenContext>(kSize, kSize);
    } catch (const std::exception& e) {
      // Skipping here leaves context null, and TearDown still runs, which is why it tests the
      // pointer.
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    CopyShippedCartAndDoor();
    world.Service<engine::Renderer>().Attach(*context);
    world.Service<engine::Screen>().SetSize(kSize, kSize);
    camera = &test::AddLookScene(world, {7, 11, -9}, {0, 0, 3},
                                 dynamic_cast<engine::Material&>(Store().Load("materials/Ground")));
  }
  void TearDown() override {
    // The context is a member of this class and is destroyed before the world in the base, so the
    // renderer has to let go of it first.
    if (context) world.Service<engine::Renderer>().Detach();
  }

  engine::Color PixelOf(const engine::Image& image, glm::vec3 point) const {
    const glm::vec3 s = camera->WorldToScreenPoint(point);
    // Screen y counts up from the bottom and image rows count down from the top, so y 0 maps to
    // row 511.
    return image.Pixel(static_cast<int>(s.x), kSize - 1 - static_cast<int>(s.y));
  }

  std::unique_ptr<engine::OffscreenContext> context;
  engine::Camera* camera = nullptr;
};

TEST_F(CartLook, TheCartItsRingAndTheDoorAreEachTheirOwnColour) {
  Place("Prefabs/Cart", {0, 0, 0});
  Place("Prefabs/Door", {0, 0, 7});
  Squad({0, 0, -1});  // well inside the stop circle: the ring is white
  Frames(30);
  const engine::Image image = context->ReadPixels();
  if (const char* tmp = std::getenv("SE_TEST_TMP")) {
    const std::filesystem::path folder = std::filesystem::path(tmp) / "cart";
    std::filesystem::create_directories(folder);
    image.WritePng(folder / "CartLook.png");
  }

  const engine::Color body = PixelOf(image, {0, 1.0f, -1.2f});
  // Channels are compared with each other by a margin, not with fixed values, which leaves room
  // for shading.
  EXPECT_GT(body.b, body.g + 0.15f) << "the cart's purple";
  EXPECT_GT(body.r, body.g + 0.1f) << "the cart's purple";
  const engine::Color ring = PixelOf(image, {-4.75f, 0.03f, 0});
  const engine::Color grass = PixelOf(image, {-3.5f, 0, 0});
  EXPECT_GT(ring.r, grass.r + 0.2f) << "a light ring, clear against the ground, while the squad is inside";
  EXPECT_GT(ring.b, grass.b + 0.2f);
  // The door stands at z 7 and the camera at z -9, so z 6.85 lies on the side facing the camera.
  const engine::Color door = PixelOf(image, {-1.2f, 2.6f, 7 - 0.15f});
  EXPECT_GT(door.r, door.b + 0.15f) << "the door's brown planks";
}

}  // namespace
}  // namespace gametest
