#pragma once

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace test {

// What a picture test of a few shipped objects stands on: a camera at `eye` looking at
// `target`, the game's sun, and an 8 by 8 ground of `ground`. Returns the camera.
inline engine::Camera& AddLookScene(engine::World& world, glm::vec3 eye, glm::vec3 target, engine::Material& ground) {
  engine::GameObject& cameraObject = world.ActiveScene().CreateObject("Camera");
  cameraObject.transform().SetPosition(eye);
  cameraObject.transform().LookAt(target);
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  engine::GameObject& sun = world.ActiveScene().CreateObject("Sun");
  sun.transform().SetEulerAngles({55, 35, 0});
  sun.AddComponent<engine::Light>();
  engine::GameObject& plane = world.ActiveScene().CreateObject("Ground");
  plane.transform().SetLocalScale({4, 1, 4});
  plane.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Plane, &ground);
  return camera;
}

}  // namespace test
