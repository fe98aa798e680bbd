/*
 * Checks the point in the world that CanvasAnimator gives for a UI element. The test builds a
 * camera, a counter and an animator in one prefab, asks for the point, and projects it back to the
 * screen, where it must fall on the counter's centre.
 */
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/CanvasAnimator.h"
#include "game/ui/UiStage.h"

namespace {

// The game camera looking down at the level, and a coin counter at the top of the screen.
TEST(CanvasAnimator, AimsAtThePointInFrontOfTheCameraThatLiesBehindTheCounterOnScreen) {
  gametest::UiStage stage;
  // The animator gets its target and camera by the ids "counter" and "camera". The camera is
  // tilted, so taking a world axis as its viewing direction would miss the point.
  engine::GameObject& root = stage.Spawn("Prefabs/Stage", R"({"name": "Stage", "children": [
      {"name": "Camera", "id": "camera", "position": [0, 19, -15], "rotation": [50, 0, 0],
       "components": [{"class": "Camera"}]},
      {"name": "Canvas", "components": [{"class": "Canvas"},
         {"class": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}],
       "children": [{"name": "Counter", "components": [{"class": "RectTransform", "id": "counter",
         "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [200, 80]}}]}]},
      {"name": "Animator", "components": [{"class": "CanvasAnimator", "fields": {"_target": "counter",
         "_gameCamera": "camera", "_parameters": {"Distance": 8}}}]}]})");
  stage.Step();
  auto* animator = root.GetComponentInChildren<game::CanvasAnimator>();
  auto* camera = root.GetComponentInChildren<engine::Camera>();
  auto* counter = root.Find("Canvas/Counter")->GetComponent<engine::RectTransform>();
  // Stops the test on a missing component, since the lines below dereference all three.
  ASSERT_TRUE(animator && camera && counter);
  ASSERT_EQ(game::CanvasAnimator::Instance(), animator);

  const glm::vec3 target = animator->GetWorldPosition();
  // With Distance 8 the point must lie between 7.5 and 8.5 units from the camera.
  EXPECT_NEAR(glm::distance(target, camera->transform().Position()), 8.0f, 0.5f);
  const glm::vec3 onScreen = camera->WorldToScreenPoint(target);
  EXPECT_NEAR(onScreen.x, counter->ScreenRect().Center().x, 1.0f);
  EXPECT_NEAR(onScreen.y, counter->ScreenRect().Center().y, 1.0f);
}

}  // namespace
