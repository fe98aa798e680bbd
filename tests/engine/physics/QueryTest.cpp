/*
 * Checks rays, swept balls and overlap volumes against scenes whose distances can be worked out by
 * hand. Most tests use Row, a line of boxes along x that mixes in a trigger and a box on another
 * layer, so that one scene covers order, filters and length limits. Hits are compared by object
 * name and by distance. Apart from the test of moved transforms, the scenes stand still and no
 * frame is run.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/PhysicsStage.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::QueryTriggers;
using engine::SphereCollider;
using enginetest::PhysicsStage;

// Keeps the order of the query's result, so the comparisons below check order as well as content.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (Collider* c : colliders) names.push_back(c->gameObject().Name());
  return names;
}

// Unit boxes along +x: a trigger at 3, solids at 5, 7 (layer 3) and 10.
struct Row : PhysicsStage {
  // A unit box reaches 0.5 to each side of its centre, so the near faces are at 2.5, 4.5, 6.5 and
  // 9.5.
  Row() {
    Box("trigger", 3).SetTrigger(true);
    Box("near", 5);
    Box("layered", 7).SetLayer(3);
    Box("far", 10);
  }
  BoxCollider& Box(const std::string& name, float x) { return Object(name, {x, 0, 0}).AddComponent<BoxCollider>(); }
};

TEST(Raycast, NearestSolidWinsAndTriggersOnlyWhenAsked) {
  Row row;
  auto hit = row.physics.Raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().Name(), "near");
  // The near face of the box at 5. By default the trigger at 3 is passed over, and the normal
  // faces back along the ray.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

  // With triggers included the first face is that of the box at 3, at x = 2.5.
  auto withTriggers = row.physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, engine::kAllLayers, QueryTriggers::Collide);
  ASSERT_TRUE(withTriggers);
  EXPECT_EQ(withTriggers->collider->gameObject().Name(), "trigger");
  EXPECT_NEAR(withTriggers->distance, 2.5f, 1e-3f);
}

TEST(Raycast, FromTheOtherSideTheNearestIsTheOtherEnd) {
  Row row;
  auto hit = row.physics.Raycast({20, 0, 0}, {-2, 0, 0});  // the direction need not be a unit vector
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().Name(), "far");
  // The far side of the box at 10 is at 10.5, and 20 - 10.5 = 9.5. The distance is in world units;
  // counted in steps of the direction (-2, 0, 0) it would be 4.75.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.x, 1.0f, 1e-4f);
}

TEST(Raycast, MissesGiveNothing) {
  Row row;
  // In turn: away from the row, across it, along it but only 4 long when the first solid face is
  // at 4.5, and a zero vector.
  EXPECT_FALSE(row.physics.Raycast({0, 0, 0}, {-1, 0, 0}));
  EXPECT_FALSE(row.physics.Raycast({0, 0, 0}, {0, 1, 0}));
  EXPECT_FALSE(row.physics.Raycast({0, 0, 0}, {1, 0, 0}, 4.0f)) << "stops short of the first box";
  EXPECT_FALSE(row.physics.Raycast({0, 0, 0}, {0, 0, 0})) << "no direction";
}

TEST(Raycast, LayerMaskSkipsOtherLayers) {
  Row row;
  auto hit = row.physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, 1u << 3);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().Name(), "layered");
  // Everything but layer 0. The box at 5, whose layer was never set, drops out, so the next one
  // along is hit.
  auto past = row.physics.Raycast({0, 0, 0}, {1, 0, 0}, 100, ~(1u << 0));
  ASSERT_TRUE(past);
  EXPECT_EQ(past->collider->gameObject().Name(), "layered");
}

TEST(Raycast, AllHitsComeNearestFirst) {
  Row row;
  std::vector<std::string> names;
  for (const auto& hit :
       row.physics.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, engine::kAllLayers, QueryTriggers::Collide)) {
    names.push_back(hit.collider->gameObject().Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"trigger", "near", "layered", "far"}));
  // Within 8 the solid faces at 4.5 and 6.5 are reached, while the one at 9.5 is not; the trigger
  // is left out by default.
  EXPECT_EQ(row.physics.RaycastAll({0, 0, 0}, {1, 0, 0}, 8).size(), 2u);
}

TEST(Raycast, HitsThePartOfABodyAndTakesScale) {
  PhysicsStage s;
  GameObject& body = s.Object("body", {0, 0, 0});
  // The body sits on the parent only. The collider on the child must still report it as its
  // attached body.
  s.Kinematic(body);
  body.AddComponent<BoxCollider>();
  GameObject& arm = body.CreateChild("arm");
  arm.transform().SetLocalPosition({0, 0, 5});
  arm.transform().SetLocalScale({2, 2, 2});
  arm.AddComponent<SphereCollider>();
  // The ray comes down over the arm at z = 5, clear of the parent's own box, which ends at z =
  // 0.5. The scaled ball's top is at y = 1, so the distance from 10 is 9.
  auto hit = s.physics.Raycast({0, 10, 5}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().Name(), "arm");
  EXPECT_NEAR(hit->distance, 9.0f, 1e-3f) << "radius 0.5 scaled by 2";
  EXPECT_EQ(hit->collider->AttachedRigidbody(), body.GetComponent<engine::Rigidbody>());
}

TEST(Raycast, SeesCodeMovesAfterAStepOrASync) {
  Row row;
  GameObject& near = *row.world.ActiveScene().Find("near");
  // Far off the ray, but only in the transform: until a sync or a step the query still finds the
  // box at its old place.
  near.transform().SetPosition({0, 0, 50});
  EXPECT_EQ(row.physics.Raycast({0, 0, 0}, {1, 0, 0})->collider->gameObject().Name(), "near")
      << "queries see the last step";
  row.physics.SyncTransforms();
  EXPECT_EQ(row.physics.Raycast({0, 0, 0}, {1, 0, 0})->collider->gameObject().Name(), "layered");
  near.transform().SetPosition({5, 0, 0});
  // Here the step alone has to carry the new position over, without SyncTransforms.
  row.Frame();
  EXPECT_EQ(row.physics.Raycast({0, 0, 0}, {1, 0, 0})->collider->gameObject().Name(), "near");
}

TEST(SphereCast, TouchesEverythingAlongTheSweepNearestFirst) {
  Row row;
  std::vector<engine::RaycastHit> hits;
  // Off the row's centre line by 0.6: a ray would miss the unit boxes, a ball of 0.2 grazes them.
  row.physics.SphereCastAll({0, 0.6f, 0}, 0.2f, {1, 0, 0}, 100, hits, engine::kAllLayers, QueryTriggers::Collide);
  // The ball's underside is at 0.6 - 0.2 = 0.4, just below the tops of the boxes at 0.5, so it
  // brushes each one in passing.
  std::vector<std::string> names;
  for (const auto& hit : hits) names.push_back(hit.collider->gameObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"trigger", "near", "layered", "far"}));
  ASSERT_FALSE(hits.empty());
  // The ball meets the top edge of the trigger's face (x 2.5, y 0.5) with its centre at
  // x = 2.5 - sqrt(0.2² - 0.1²).
  EXPECT_NEAR(hits[0].distance, 2.327f, 0.03f);
  // The sweep starts at x = 0 and runs along +x, so the centre's x equals the distance travelled.
  EXPECT_NEAR(hits[0].point.x, 2.327f, 0.03f) << "the ball's centre at the touch";

  // The buffer still holds four hits from the sweep above. Within 5 the ball touches only the box
  // at 5, at about 4.33; the next touch would be at about 6.33.
  row.physics.SphereCastAll({0, 0.6f, 0}, 0.2f, {1, 0, 0}, 5, hits);
  ASSERT_EQ(hits.size(), 1u) << "the buffer is emptied first; triggers only when asked; stops at the length";
  EXPECT_EQ(hits[0].collider->gameObject().Name(), "near");

  // The underside is now at 0.6, clear of the tops by 0.1.
  row.physics.SphereCastAll({0, 0.8f, 0}, 0.2f, {1, 0, 0}, 100, hits);
  EXPECT_TRUE(hits.empty()) << "passes above the boxes";
  // A radius of zero does not turn into a ray, which would hit the boxes on this line.
  row.physics.SphereCastAll({0, 0, 0}, 0.0f, {1, 0, 0}, 100, hits);
  EXPECT_TRUE(hits.empty()) << "no ball";
  row.physics.SphereCastAll({0, 0, 0}, 0.2f, {0, 0, 0}, 100, hits);
  EXPECT_TRUE(hits.empty()) << "no direction";
}

// Each kind of shape, met by a ball of 0.25 moving along +x from the origin.
TEST(SphereCast, MeetsEachShapeWhereItsSurfaceIs) {
  PhysicsStage s;
  s.Object("ball", {3, 0, 0}).AddComponent<SphereCollider>().SetRadius(0.5f);  // face at 2.5
  // Lying across the path, it is met on its side, so only its radius of 0.3 counts and not its
  // length.
  GameObject& lying = s.Object("lying", {6, 0, 0});                             // a capsule along z
  auto& capsule = lying.AddComponent<engine::CapsuleCollider>();
  capsule.SetDirection(engine::CapsuleDirection::Z);
  capsule.SetRadius(0.3f);
  GameObject& turned = s.Object("turned", {9, 0, 0});  // a unit box turned 45 degrees: its edge at 9 - sqrt(0.5)
  turned.transform().SetRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
  turned.AddComponent<BoxCollider>();
  GameObject& moving = s.Object("moving", {12, 0, 0});  // a box on a body
  s.Kinematic(moving);
  moving.AddComponent<BoxCollider>();
  // No frame is run here, so the sync brings the placed and turned shapes into the simulation
  // before the sweep.
  s.physics.SyncTransforms();
  std::vector<engine::RaycastHit> hits;
  s.physics.SphereCastAll({0, 0, 0}, 0.25f, {1, 0, 0}, 20, hits);
  ASSERT_EQ(hits.size(), 4u);
  // Each is the near surface less the ball's 0.25: 3 - 0.5 - 0.25 = 2.25, 6 - 0.3 - 0.25 = 5.45,
  // about 8.04 for the edge, and 12 - 0.5 - 0.25 = 11.25.
  const float expected[] = {2.25f, 5.45f, 9.0f - std::sqrt(0.5f) - 0.25f, 11.25f};
  const char* names[] = {"ball", "lying", "turned", "moving"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(hits[i].collider->gameObject().Name(), names[i]);
    EXPECT_NEAR(hits[i].distance, expected[i], 1e-3f) << names[i];
    EXPECT_NEAR(hits[i].point.x, expected[i], 1e-3f) << names[i];
    // Also holds for the turned box, which is met at an edge: the normal runs from there to the
    // ball's centre, straight back along the path.
    EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-3f) << names[i];
  }
}

TEST(SphereCast, ABallStartingInsideTouchesAtOnceOnlyWhileGoingIn) {
  PhysicsStage s;
  s.Object("zone", {0, 0, 0}).AddComponent<BoxCollider>().SetSize({2, 2, 2});
  s.physics.SyncTransforms();
  std::vector<engine::RaycastHit> hits;
  // The zone ends at x = 1 and the ball reaches 1.05, so it sticks out through that face. Moving
  // towards -x takes it deeper, which counts as a touch at distance 0.
  s.physics.SphereCastAll({0.8f, 0, 0}, 0.25f, {-1, 0, 0}, 1, hits);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].distance, 0.0f);
  // Same start, opposite direction: the ball leaves through the face it already crosses, so there
  // is no hit.
  s.physics.SphereCastAll({0.8f, 0, 0}, 0.25f, {1, 0, 0}, 1, hits);
  EXPECT_TRUE(hits.empty()) << "on its way out";
}

TEST(Overlap, BoxFindsWhatItTouches) {
  Row row;
  // The second argument holds half extents: 6 - 1.2 = 4.8 to 7.2 along x, which cuts into the
  // boxes ending at 5.5 and starting at 6.5.
  EXPECT_EQ(Names(row.physics.OverlapBox({6, 0, 0}, {1.2f, 0.5f, 0.5f})),
            (std::vector<std::string>{"near", "layered"}));
  EXPECT_EQ(Names(row.physics.OverlapBox({6, 0, 0}, {1.2f, 0.5f, 0.5f}, glm::quat(1, 0, 0, 0), 1u << 3)),
            (std::vector<std::string>{"layered"}));
  // This volume lies wholly inside the trigger, so the result is empty by default and holds the
  // trigger once Collide is given.
  EXPECT_EQ(Names(row.physics.OverlapBox({3, 0, 0}, {0.2f, 0.2f, 0.2f})), std::vector<std::string>{});
  EXPECT_EQ(Names(row.physics.OverlapBox({3, 0, 0}, {0.2f, 0.2f, 0.2f}, glm::quat(1, 0, 0, 0), engine::kAllLayers,
                                         QueryTriggers::Collide)),
            (std::vector<std::string>{"trigger"}));
  // Long along z, turned a quarter about y so that it lies along x from 4.1 to 10.9.
  EXPECT_EQ(Names(row.physics.OverlapBox({7.5f, 0, 0}, {0.1f, 0.1f, 3.4f},
                                         glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)))),
            (std::vector<std::string>{"near", "layered", "far"}));
}

TEST(Overlap, SphereFindsWhatItTouches) {
  Row row;
  // The gap between the two boxes runs from 5.5 to 6.5. A radius of 0.6 reaches both sides, 0.4
  // neither.
  EXPECT_EQ(Names(row.physics.OverlapSphere({6, 0, 0}, 0.6f)), (std::vector<std::string>{"near", "layered"}));
  EXPECT_EQ(Names(row.physics.OverlapSphere({6, 0, 0}, 0.4f)), std::vector<std::string>{});
  // The ball's lowest point is at y = 1, above the tops at 0.5.
  EXPECT_EQ(Names(row.physics.OverlapSphere({6, 2, 0}, 1.0f)), std::vector<std::string>{});
}

}  // namespace
