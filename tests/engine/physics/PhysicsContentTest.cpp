/*
 * Loads a scene from JSON and checks that the physics components in it come out as written. The
 * text goes through the fixture's store and a FileSceneSource into the world of a PhysicsStage.
 * The getters are read first, then a ray and an overlap query confirm that the same values reached
 * the simulation, without a frame being run.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/FileSceneSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::RigidbodyConstraint;

// Enum fields such as constraints and direction are written by name, vectors as arrays. The values
// are meant to show up one by one in the checks below.
constexpr const char* kScene = R"({"objects": [
  {"name": "Zone", "components": [{"class": "BoxCollider", "fields": {"isTrigger": true, "size": [2, 2, 2], "layer": 4}}]},
  {"name": "Cart", "position": [10, 0, 0], "components": [
    {"class": "Rigidbody", "fields": {"mass": 3, "isKinematic": true, "useGravity": false,
                                      "constraints": ["FreezeRotationX", "FreezeRotationZ"]}},
    {"class": "CapsuleCollider", "fields": {"radius": 0.5, "height": 4, "direction": "X", "center": [0, 1, 0]}}]}
]})";

TEST(PhysicsContent, ScenesAuthorBodiesAndColliders) {
  contenttest::ContentFixture fixture;
  fixture.Write("scenes/Yard", kScene);
  enginetest::PhysicsStage s;
  // The source has to be set before LoadScene asks for the scene by name.
  s.world.SetSceneSource(std::make_unique<engine::FileSceneSource>(fixture.store));
  s.world.LoadScene("Yard");

  auto* zone = s.world.ActiveScene().Find("Zone")->GetComponent<engine::BoxCollider>();
  ASSERT_NE(zone, nullptr);
  EXPECT_TRUE(zone->IsTrigger());
  EXPECT_EQ(zone->Size(), glm::vec3(2, 2, 2));
  EXPECT_EQ(zone->Layer(), 4);

  engine::GameObject& cart = *s.world.ActiveScene().Find("Cart");
  auto* body = cart.GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_EQ(body->Constraints(), (std::vector<RigidbodyConstraint>{RigidbodyConstraint::FreezeRotationX,
                                                                   RigidbodyConstraint::FreezeRotationZ}));
  auto* capsule = cart.GetComponent<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->AttachedRigidbody(), body);

  // The capsule lies along x, 4 long, raised by its centre.
  auto hit = s.physics.Raycast({0, 1, 0}, {1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, capsule);
  // The cart is at x = 10 and half the capsule's length is 2, so its near end is at 8.
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);
  // The mask 1u << 4 picks layer 4 alone. Collide is needed too, since the zone is a trigger.
  auto inZone = s.physics.OverlapSphere({0, 0, 0}, 0.1f, 1u << 4, engine::QueryTriggers::Collide);
  EXPECT_EQ(inZone, std::vector<engine::Collider*>{zone});
}

}  // namespace
