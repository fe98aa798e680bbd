/*
 * Checks the camera's conversions between screen pixels and world points, and the choice of a
 * world's main camera. The fixture gives each test a 720x1280 screen and one tilted camera. Most
 * checks run in a loop: a pixel becomes a ray, a point on that ray goes back to the screen, and
 * the two pixels must agree within a small tolerance.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    world.Service<Screen>().SetSize(720, 1280);
    GameObject& object = world.ActiveScene().CreateObject("Camera");
    // The game's view: up and behind, tilted down onto the ground.
    object.transform().SetPosition({2, 12, -9});
    object.transform().SetEulerAngles({50, 10, 0});
    camera = &object.AddComponent<Camera>();
  }

  // Declared before the world, which is built from it, so that it exists first and is destroyed
  // last.
  ManualClock clock;
  World world{clock};
  // Not owned: the component belongs to the object created in the constructor.
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsAndWorldPointsRoundTrip) {
  const glm::vec2 points[] = {{0, 0}, {720, 1280}, {360, 640}, {100, 1100}, {650, 30}};
  for (glm::vec2 p : points) {
    SCOPED_TRACE(testing::Message() << "screen point " << p.x << ", " << p.y);
    Ray ray = camera->ScreenPointToRay(p);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    for (float distance : {1.0f, 10.0f, 60.0f}) {
      glm::vec3 back = camera->WorldToScreenPoint(ray.GetPoint(distance));
      EXPECT_NEAR(back.x, p.x, 0.05f);
      EXPECT_NEAR(back.y, p.y, 0.05f);
      // The z of a screen point carries its depth, so handing back all three components is enough
      // to recover the world point. Depth is measured along the camera's forward axis, not along
      // the ray, so it differs from distance away from the centre.
      glm::vec3 onRay = camera->ScreenToWorldPoint(back);
      // The tolerance grows with distance because float error does: 0.001 at 1 unit, 0.06 at 60.
      EXPECT_NEAR(glm::distance(onRay, ray.GetPoint(distance)), 0.0f, 1e-3f * distance);
    }
  }
}

TEST_F(CameraTest, ScreenOriginIsBottomLeftAndDepthIsAlongForward) {
  const Transform& t = camera->transform();
  glm::vec3 ahead = t.Position() + t.Forward() * 20.0f;
  glm::vec3 centre = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(centre.x, 360.0f, 0.01f);
  EXPECT_NEAR(centre.y, 640.0f, 0.01f);
  EXPECT_NEAR(centre.z, 20.0f, 1e-4f);

  glm::vec3 upRight = camera->WorldToScreenPoint(ahead + t.Up() * 2.0f + t.Right() * 2.0f);
  EXPECT_GT(upRight.x, 360.0f);
  EXPECT_GT(upRight.y, 640.0f);

  // A point behind the camera is told apart by its negative z, so callers have to look at z before
  // they use x and y.
  EXPECT_LT(camera->WorldToScreenPoint(t.Position() - t.Forward() * 5.0f).z, 0.0f);

  Ray bottomLeft = camera->ScreenPointToRay({0, 0});
  EXPECT_LT(glm::dot(bottomLeft.direction, t.Right()), 0.0f);
  EXPECT_LT(glm::dot(bottomLeft.direction, t.Up()), 0.0f);
}

TEST_F(CameraTest, RaysThroughTheScreenHitTheGroundInFrontOfTheCamera) {
  for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(720, 0), glm::vec2(360, 1100)}) {
    Ray ray = camera->ScreenPointToRay(p);
    ASSERT_LT(ray.direction.y, 0.0f);
    // Solves origin.y + distance * direction.y = 0. From a height of 12 with direction.y at -0.5
    // the distance is 24. The assertion above rules out a zero divisor and a hit behind the
    // origin.
    float distance = -ray.origin.y / ray.direction.y;
    EXPECT_NEAR(ray.GetPoint(distance).y, 0.0f, 1e-4f);
    glm::vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(distance));
    EXPECT_NEAR(screen.x, p.x, 0.05f);
    EXPECT_NEAR(screen.y, p.y, 0.05f);
  }
}

TEST_F(CameraTest, ScreenSizeSetsTheAspect) {
  world.Service<Screen>().SetSize(1000, 500);
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  glm::vec3 corner = camera->WorldToScreenPoint(camera->ScreenPointToRay({1000, 500}).GetPoint(5));
  EXPECT_NEAR(corner.x, 1000.0f, 0.05f);
  EXPECT_NEAR(corner.y, 500.0f, 0.05f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraWithTheHighestDepth) {
  EXPECT_EQ(Camera::Main(world), camera);
  Camera& high = world.ActiveScene().CreateObject("High").AddComponent<Camera>();
  high.SetDepth(5);
  Camera& tie = world.ActiveScene().CreateObject("Tie").AddComponent<Camera>();
  tie.SetDepth(5);
  // With equal depths the camera created first wins. From here the candidates are removed one at a
  // time, by disabling the component or deactivating its object, until none is left and the result
  // is null.
  EXPECT_EQ(Camera::Main(world), &high);
  high.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), &tie);
  tie.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(world), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
}  // namespace engine
