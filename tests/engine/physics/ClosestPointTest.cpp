/*
 * Asks colliders for the point nearest to a given one and compares it with a result worked out by
 * hand. Each case builds its collider on a fresh object at (10, 0, 0), away from the origin so
 * that local and world coordinates can't be mixed up unnoticed. Points and results are in world
 * space. A last test covers the index lists that a mesh collider refuses.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::Collider;
using engine::GameObject;
using enginetest::PhysicsStage;

// The function adds the collider and may turn or scale the object first. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct ClosestCase {
  const char* name;
  std::function<Collider&(GameObject&)> make;  // on an object at (10, 0, 0)
  glm::vec3 query;
  glm::vec3 expected;
};

class ClosestPoint : public ::testing::TestWithParam<ClosestCase> {};

TEST_P(ClosestPoint, IsExactForEachShape) {
  PhysicsStage s;
  GameObject& object = s.Object("shape", {10, 0, 0});
  Collider& collider = GetParam().make(object);
  glm::vec3 got = collider.ClosestPoint(GetParam().query);
  EXPECT_NEAR(got.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(got.y, GetParam().expected.y, 1e-4f);
  EXPECT_NEAR(got.z, GetParam().expected.z, 1e-4f);
}

// Covers x from 9 to 11, y from -2 to 2 and z from -3 to 3 in the world. The nearest point to one
// outside is each coordinate cut off at these limits: (0, -10, -10) gives (9, -2, -3).
Collider& Box(GameObject& o) {
  auto& box = o.AddComponent<engine::BoxCollider>();
  box.SetSize({2, 4, 6});
  return box;
}

// The height of 4 includes the round caps, so the ends lie 2 from the centre and the straight part
// reaches only 1 each way.
Collider& Capsule(GameObject& o, engine::CapsuleDirection direction) {
  auto& capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(1);
  capsule.SetHeight(4);
  capsule.SetDirection(direction);
  return capsule;
}

// A 4 x 4 floor square at y = 0 made of two triangles.
Collider& FloorSquare(GameObject& o) {
  // Covers x from 8 to 12 and z from -2 to 2 once on its object. The cases ask from above and from
  // below, and both must land on the square.
  const glm::vec3 vertices[] = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
  const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  auto& mesh = o.AddComponent<engine::MeshCollider>();
  mesh.SetTriangles(vertices, indices);
  return mesh;
}

const ClosestCase kCases[] = {
    {"BoxInsideIsThePointItself", Box, {10.5f, 1, -2}, {10.5f, 1, -2}},
    {"BoxFaceAlongX", Box, {20, 1, 2}, {11, 1, 2}},
    {"BoxCorner", Box, {0, -10, -10}, {9, -2, -3}},
    {"BoxCentreOffset",
     [](GameObject& o) -> Collider& {
       // Moves the box to y from 8 to 12, so the object's own position is outside and the nearest
       // point is on the bottom face.
       Collider& c = Box(o);
       c.SetCenter({0, 10, 0});
       return c;
     },
     {10, 0, 0},
     {10, 8, 0}},
    {"BoxTurnedAQuarterAboutY",
     [](GameObject& o) -> Collider& {
       o.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
       return Box(o);
     },
     // Size 2 x 4 x 6 turned: 6 along x, 2 along z.
     {20, 0, 5},
     {13, 0, 1}},
    {"BoxScaledByItsObject",
     [](GameObject& o) -> Collider& {
       // Doubles the half width from 1 to 2, which puts the face at x = 12.
       o.transform().SetLocalScale({2, 1, 1});
       return Box(o);
     },
     {20, 0, 0},
     {12, 0, 0}},
    {"SphereInside",
     [](GameObject& o) -> Collider& { return o.AddComponent<engine::SphereCollider>(); },
     {10.1f, 0.1f, 0},
     {10.1f, 0.1f, 0}},
    {"SphereSurface",
     [](GameObject& o) -> Collider& {
       auto& sphere = o.AddComponent<engine::SphereCollider>();
       sphere.SetRadius(2);
       return sphere;
     },
     {10, 0, 10},
     {10, 0, 2}},
    {"SphereTakesTheLargestScale",
     [](GameObject& o) -> Collider& {
       // A sphere can't stretch along one axis, so the largest scale counts for all: the default
       // radius of 0.5 times 3 puts the surface at x = 11.5.
       o.transform().SetLocalScale({1, 3, 1});
       return o.AddComponent<engine::SphereCollider>();
     },
     {14, 0, 0},
     {11.5f, 0, 0}},
    {"CapsuleSide",
     [](GameObject& o) -> Collider& { return Capsule(o, engine::CapsuleDirection::Y); },
     {15, 0.5f, 0},
     {11, 0.5f, 0}},
    {"CapsuleCap",
     [](GameObject& o) -> Collider& { return Capsule(o, engine::CapsuleDirection::Y); },
     {10, 9, 0},
     {10, 2, 0}},
    {"CapsuleInside",
     [](GameObject& o) -> Collider& { return Capsule(o, engine::CapsuleDirection::Y); },
     {10.2f, 1.5f, 0.2f},
     {10.2f, 1.5f, 0.2f}},
    {"CapsuleAlongX",
     [](GameObject& o) -> Collider& { return Capsule(o, engine::CapsuleDirection::X); },
     {20, 0, 0},
     {12, 0, 0}},
    {"CapsuleAlongXSide",
     [](GameObject& o) -> Collider& { return Capsule(o, engine::CapsuleDirection::X); },
     {11, 5, 0},
     {11, 1, 0}},
    {"MeshNearestTriangle", FloorSquare, {11, 5, -1}, {11, 0, -1}},
    {"MeshEdge", FloorSquare, {20, -3, 0}, {12, 0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Shapes, ClosestPoint, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MeshColliderTriangles, BadIndicesAreRefusedNamingTheObject) {
  PhysicsStage s;
  GameObject& object = s.Object("level", {0, 0, 0});
  auto& mesh = object.AddComponent<engine::MeshCollider>();
  const glm::vec3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // With three vertices the highest valid index is 2.
  const std::uint32_t pastTheEnd[] = {0, 1, 3};
  const std::uint32_t partial[] = {0, 1};
  EXPECT_THROW(
      {
        try {
          mesh.SetTriangles(vertices, pastTheEnd);
        } catch (const std::invalid_argument& e) {
          EXPECT_NE(std::string(e.what()).find("'level'"), std::string::npos) << e.what();
          // Thrown on after the message has been checked, because EXPECT_THROW has to see the
          // exception itself.
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_THROW(mesh.SetTriangles(vertices, partial), std::invalid_argument);
  // Neither refused list may leave indices behind in the collider.
  EXPECT_TRUE(mesh.Indices().empty());
}

}  // namespace
