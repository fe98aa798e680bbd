#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine::test_render {

// A world drawn offscreen at 256x256: a camera up and behind the origin
// looking down at it, a sun, and a blue sky gradient. Skips when the machine
// has no surfaceless EGL.
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kSize = 256;

  void SetUp() override {
    try {
      context = std::make_unique<OffscreenContext>(kSize, kSize);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    renderer = &world.Service<Renderer>();
    renderer->Attach(*context);
    RenderSettings& settings = renderer->Settings();
    settings.SetSkyTopColor({0.1f, 0.3f, 0.9f, 1});
    settings.SetSkyBottomColor({0.5f, 0.7f, 1.0f, 1});

    GameObject& cameraObject = world.ActiveScene().CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 6, -8});
    cameraObject.transform().LookAt({0, 0.5f, 0});
    camera = &cameraObject.AddComponent<Camera>();

    GameObject& sun = world.ActiveScene().CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>();
  }

  void TearDown() override {
    if (renderer) renderer->Detach();
  }

  MeshRenderer& Add(const char* name, PrimitiveMesh shape, Material& material, glm::vec3 position,
                    glm::vec3 scale = glm::vec3(1.0f)) {
    GameObject& object = world.ActiveScene().CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    return object.AddComponent<MeshRenderer>(shape, &material);
  }

  Image Draw() {
    clock.Advance(1.0 / 60.0);
    world.Tick();
    return context->ReadPixels();
  }

  // The image pixel where the camera sees a world point (screen y counts from the bottom).
  Color PixelOf(const Image& image, glm::vec3 worldPoint) const {
    glm::vec3 s = camera->WorldToScreenPoint(worldPoint);
    return image.Pixel(static_cast<int>(s.x), kSize - 1 - static_cast<int>(s.y));
  }

  ManualClock clock;
  World world{clock};
  std::unique_ptr<OffscreenContext> context;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
};

}  // namespace engine::test_render
