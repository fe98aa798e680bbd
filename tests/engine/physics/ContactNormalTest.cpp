/*
 * Checks the sign of contact normals: whichever object hears of a contact, its normals must point
 * from the other collider towards itself. NormalCases crosses pairs of shapes with the choice of
 * who carries the body, the order of creation and the order in which the colliders join. For each
 * case the test places the two objects slightly overlapping, runs a single frame and compares what
 * each NormalProbe kept with the pairing's direction.
 */
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::Collision;
using engine::GameObject;
using enginetest::PhysicsStage;

// Keeps every contact normal its object hears.
struct NormalProbe : engine::Component, engine::ContactReceiver {
  std::vector<glm::vec3> normals;
  // Both hooks feed the same list, so a normal counts whether it came with the enter or with a
  // stay.
  void OnCollisionEnter(const Collision& c) override { Keep(c); }
  void OnCollisionStay(const Collision& c) override { Keep(c); }
  void Keep(const Collision& c) {
    for (const auto& p : c.contacts) normals.push_back(p.normal);
  }
};

enum class Shape { Ball, Cube, Capsule, TwoParts, Slab, Ground };
// Which of the two objects moves, and how.
enum class Bodies { MoverKinematic, BaseKinematic, MoverDynamic };

// Sizes left at their defaults reach half a unit from the centre along the directions used in
// NormalCases, which is what lets one distance suit each pairing.
void AddShape(GameObject& o, Shape shape) {
  switch (shape) {
    case Shape::Ball:
      o.AddComponent<engine::SphereCollider>();
      break;
    case Shape::Cube:
      o.AddComponent<engine::BoxCollider>();
      break;
    case Shape::Capsule:
      o.AddComponent<engine::CapsuleCollider>().SetDirection(engine::CapsuleDirection::X);
      break;
    case Shape::TwoParts:  // a compound body
      o.AddComponent<engine::BoxCollider>();
      // Raised by 0.1, the sphere's underside is at -0.4 while the box's is at -0.5, so on the
      // ground the box is the part that touches.
      o.AddComponent<engine::SphereCollider>().SetCenter({0, 0.1f, 0});
      break;
    case Shape::Slab:
      o.AddComponent<engine::BoxCollider>().SetSize({10, 1, 10});
      break;
    case Shape::Ground: {
      // A flat sheet at y = 0.5, level with the top of the Slab shape, so a mover is placed the
      // same way on either. The triangles are wound so that their normals face up.
      const std::vector<glm::vec3> corners = {{-5, 0.5f, -5}, {5, 0.5f, -5}, {5, 0.5f, 5}, {-5, 0.5f, 5}};
      const std::vector<std::uint32_t> triangles = {0, 2, 1, 0, 3, 2};
      o.AddComponent<engine::MeshCollider>().SetTriangles(corners, triangles);
      break;
    }
  }
}

struct Pairing {
  const char* name;
  Shape mover;
  Shape base;
  // Must be of unit length, as it serves both as the distance between centres and as the reference
  // for the dot products.
  glm::vec3 direction;  // from the base's centre to the mover's, both half a unit thick there
};

struct NormalCase {
  Pairing pairing;
  Bodies bodies;
  bool moverCreatedFirst;  // the lower instance ids
  bool moverJoinsFirst;    // its collider enters the simulation first
};

// GoogleTest finds this overload by argument type and prints the pairing's name instead of the raw
// bytes of the struct.
void PrintTo(const NormalCase& c, std::ostream* os) { *os << c.pairing.name; }

class ContactNormal : public ::testing::TestWithParam<NormalCase> {};

// Bullet orders the two bodies of a contact its own way; each side must still
// get normals pointing from the other collider towards itself.
TEST_P(ContactNormal, PointsFromTheOtherColliderTowardsTheReceiver) {
  const NormalCase& c = GetParam();
  PhysicsStage s;
  // At a distance of 1 the two surfaces would just touch; 0.98 makes them overlap by 0.02, so the
  // first step already has a contact.
  glm::vec3 overlapping = c.pairing.direction * 0.98f;
  GameObject* mover = nullptr;
  GameObject* base = nullptr;
  // Exactly one of the two creations of the mover runs, before or after the base.
  if (c.moverCreatedFirst) mover = &s.Object("mover", overlapping);
  base = &s.Object("base", {0, 0, 0});
  if (!c.moverCreatedFirst) mover = &s.Object("mover", overlapping);
  auto& moverHeard = mover->AddComponent<NormalProbe>();
  auto& baseHeard = base->AddComponent<NormalProbe>();
  switch (c.bodies) {
    case Bodies::MoverKinematic:
      s.Kinematic(*mover);
      break;
    case Bodies::BaseKinematic:
      s.Kinematic(*base);
      break;
    case Bodies::MoverDynamic:
      // Without gravity the mover is not pulled along y, so only the contact itself acts on it.
      mover->AddComponent<engine::Rigidbody>().SetUseGravity(false);
      break;
  }
  // Bodies and probes are in place by now, so the order of these calls alone decides whose
  // collider joins first.
  if (c.moverJoinsFirst) AddShape(*mover, c.pairing.mover);
  AddShape(*base, c.pairing.base);
  if (!c.moverJoinsFirst) AddShape(*mover, c.pairing.mover);
  s.Frame();

  // The loops below would pass on an empty list, so silence has to fail here.
  ASSERT_FALSE(moverHeard.normals.empty());
  ASSERT_FALSE(baseHeard.normals.empty());
  // A dot product above 0.99 allows about 8 degrees of tilt; a flipped normal would give about -1.
  for (glm::vec3 n : moverHeard.normals) EXPECT_GT(glm::dot(n, c.pairing.direction), 0.99f) << "the mover's";
  for (glm::vec3 n : baseHeard.normals) EXPECT_GT(glm::dot(n, -c.pairing.direction), 0.99f) << "the base's";
}

const glm::vec3 kUp{0, 1, 0};

std::vector<NormalCase> NormalCases() {
  const Pairing pairings[] = {
      {"BallOnSlab", Shape::Ball, Shape::Slab, kUp},
      {"CubeOnSlab", Shape::Cube, Shape::Slab, kUp},
      {"CapsuleOnGround", Shape::Capsule, Shape::Ground, kUp},
      {"TwoPartsOnGround", Shape::TwoParts, Shape::Ground, kUp},
      {"BallBesideCube", Shape::Ball, Shape::Cube, {-1, 0, 0}},
      {"CubeBelowCube", Shape::Cube, Shape::Cube, {0, -1, 0}},
      {"BallAtBallAslant", Shape::Ball, Shape::Ball, glm::normalize(glm::vec3(0.3f, 0.9f, -0.2f))},
      {"TwoPartsBesideTwoParts", Shape::TwoParts, Shape::TwoParts, {0, 0, 1}},
  };
  // Six pairings take 3 body choices and the two on Ground take 2, each with 4 orders: 6 * 3 * 4 +
  // 2 * 2 * 4 = 88 cases.
  std::vector<NormalCase> cases;
  for (const Pairing& p : pairings) {
    for (Bodies bodies : {Bodies::MoverKinematic, Bodies::BaseKinematic, Bodies::MoverDynamic}) {
      // A mesh is static: only the mover can carry the body.
      if (p.base == Shape::Ground && bodies == Bodies::BaseKinematic) continue;
      for (bool createdFirst : {false, true}) {
        for (bool joinsFirst : {false, true}) cases.push_back({p, bodies, createdFirst, joinsFirst});
      }
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<NormalCase>& info) {
  const NormalCase& c = info.param;
  // Indexed by the value of Bodies, so the strings must keep the order of that enum.
  const char* bodies[] = {"MoverKinematic", "BaseKinematic", "MoverDynamic"};
  // Test names must be unique within a suite, so every field that varies goes in. The first case
  // becomes BallOnSlabMoverKinematicBaseCreatedFirstBaseJoinsFirst.
  return std::string(c.pairing.name) + bodies[static_cast<int>(c.bodies)] +
         (c.moverCreatedFirst ? "MoverCreatedFirst" : "BaseCreatedFirst") +
         (c.moverJoinsFirst ? "MoverJoinsFirst" : "BaseJoinsFirst");
}

INSTANTIATE_TEST_SUITE_P(Orders, ContactNormal, ::testing::ValuesIn(NormalCases()), CaseName);

}  // namespace
