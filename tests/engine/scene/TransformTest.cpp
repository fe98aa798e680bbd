/*
 * Checks how a transform turns local position, rotation and scale into a world placement, and what
 * a change of parent does to both. A small stage puts a child under a parent that is moved, turned
 * and doubled in size, so a wrong order of composition shows up as a wrong coordinate. The tests
 * then change the parent or the link and read the same objects again, which also covers values
 * kept from an earlier read. No frame is ticked: placement and active state must be right as soon
 * as a setter returns.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using glm::vec3;

// Allows 1e-4 on each axis, because the sine and cosine of 90 degrees in floats do not give exact
// zeros and ones.
void ExpectNear(vec3 actual, vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Members are built in the order declared: the world takes the clock, and the child is created
// from the parent's object, so reordering them would use something not yet built.
struct TransformStage {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::Transform& parent = world.ActiveScene().CreateObject("parent").transform();
  engine::Transform& child = parent.gameObject().CreateChild("child").transform();

  TransformStage() {
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0)));
    parent.SetLocalScale(vec3(2));
    child.SetLocalPosition({0, 0, 1});
  }
};

TEST(Transform, ChildPlacementComposesParentTranslationRotationAndScale) {
  TransformStage s;
  // Local +Z turned 90 degrees about Y is +X, doubled by the scale.
  ExpectNear(s.child.Position(), {12, 0, 0}, "world position");
  ExpectNear(s.child.Forward(), {1, 0, 0}, "forward follows the parent's turn");
  ExpectNear(s.child.LossyScale(), vec3(2), "scale");
  ExpectNear(s.child.InverseTransformPoint(s.child.Position()), vec3(0), "inverse");

  s.parent.SetPosition({0, 5, 0});
  ExpectNear(s.child.Position(), {2, 5, 0}, "moving the parent moves the cached child");
  // The offset from the parent is (0, 0, 4). Undoing the quarter turn makes it (-4, 0, 0), and
  // undoing the scale of 2 halves that.
  s.child.SetPosition({0, 5, 4});
  ExpectNear(s.child.LocalPosition(), {-2, 0, 0}, "world placement maps back to local");
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPlacement) {
  TransformStage s;
  auto& other = s.world.ActiveScene().CreateObject("other").transform();
  other.SetLocalPosition({0, 3, 0});

  s.child.SetParent(&other, true);
  ExpectNear(s.child.Position(), {12, 0, 0}, "kept: same place in the world");
  ExpectNear(s.child.LocalPosition(), {12, -3, 0}, "kept: new local position");
  ExpectNear(s.child.Forward(), {1, 0, 0}, "kept: same heading");
  ExpectNear(s.child.LossyScale(), vec3(2), "kept: same size");

  s.child.SetParent(&s.parent, false);
  ExpectNear(s.child.LocalPosition(), {12, -3, 0}, "reset: local placement kept");
  EXPECT_EQ(s.parent.ChildCount(), 1u);
  EXPECT_EQ(other.ChildCount(), 0u);

  s.child.SetParent(nullptr);
  EXPECT_EQ(s.child.Parent(), nullptr);
  // The roots are now "parent", "other" and the detached child.
  EXPECT_EQ(s.world.ActiveScene().Roots().size(), 3u);
}

TEST(Transform, ReparentingUnderAScaledParentKeepsTheWorldScale) {
  struct Case {
    const char* name;
    vec3 grandparentScale;
    glm::quat parentRotation;
    vec3 parentScale;
  };
  // The glm constructor takes w first, so this is the identity rotation.
  const glm::quat none(1, 0, 0, 0);
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), vec3(0, 1, 0));
  const Case cases[] = {
      {"uniform parent", vec3(1), none, vec3(2)},
      {"non-uniform parent", vec3(1), none, vec3(2, 4, 0.5f)},
      {"scaled grandparent", vec3(2), none, vec3(0.25f)},
      {"turned uniform parent", vec3(1), quarterTurn, vec3(2)},
  };
  for (const auto& c : cases) {
    engine::ManualClock clock;
    engine::World world(clock);
    auto& grandparent = world.ActiveScene().CreateObject("grandparent").transform();
    grandparent.SetLocalScale(c.grandparentScale);
    auto& parent = grandparent.gameObject().CreateChild("parent").transform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(c.parentRotation);
    parent.SetLocalScale(c.parentScale);
    auto& item = world.ActiveScene().CreateObject("item").transform();
    item.SetLocalPosition({4, 0, 0});
    item.SetLocalScale(vec3(3, 1.5f, 6));

    // Keeping the world scale means dividing by the scales above: under (2, 4, 0.5) the item's
    // local scale becomes (1.5, 0.375, 12), and under 2 times 0.25 it becomes (6, 3, 12).
    item.SetParent(&parent, true);
    ExpectNear(item.LossyScale(), vec3(3, 1.5f, 6), c.name);
    // The placement itself, not only the bookkeeping: the axes keep their world length.
    const glm::mat4& m = item.LocalToWorld();
    ExpectNear(vec3(glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))),
               vec3(3, 1.5f, 6), c.name);
    ExpectNear(item.Position(), {4, 0, 0}, c.name);

    item.SetParent(nullptr, true);
    ExpectNear(item.LocalScale(), vec3(3, 1.5f, 6), c.name);
  }
}

TEST(Transform, ReparentingUnderADescendantIsRefused) {
  TransformStage s;
  // Accepting this would close a loop in which the two are each other's ancestors, so the call
  // must leave both links as they were.
  s.parent.SetParent(&s.child);
  EXPECT_EQ(s.parent.Parent(), nullptr);
  EXPECT_EQ(s.child.Parent(), &s.parent);
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
  TransformStage s;
  auto& hidden = s.world.ActiveScene().CreateObject("hidden");
  hidden.SetActive(false);
  s.child.SetParent(&hidden.transform());
  EXPECT_FALSE(s.child.gameObject().ActiveInHierarchy());
  // The object's own switch stays on; it is inactive through its parent alone, so its own setting
  // is not lost by the move.
  EXPECT_TRUE(s.child.gameObject().ActiveSelf());
}

TEST(Transform, LookAtAndEulerAngles) {
  engine::ManualClock clock;
  engine::World world(clock);
  auto& t = world.ActiveScene().CreateObject("t").transform();
  t.LookAt({5, 0, 0});
  ExpectNear(t.Forward(), {1, 0, 0}, "looks along +X");
  ExpectNear(t.EulerAngles(), {0, 90, 0}, "a yaw of 90 degrees");
  t.SetEulerAngles({0, 180, 0});
  ExpectNear(t.Forward(), {0, 0, -1}, "yaw 180 faces -Z");
}

}  // namespace
