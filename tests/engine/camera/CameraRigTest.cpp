/*
 * Runs virtual cameras, target groups and the brain that shows them in a small simulated world,
 * and checks where the view ends up. Camera tests build a RigStage, add cameras to its scene,
 * change targets or priorities, then call Frames to advance the clock and tick the world before
 * reading the brain. The test of a group's own centre and radius reads them straight from the
 * group, without a tick. Expected positions follow by arithmetic from offsets, damping and the
 * number of frames run.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraExtension.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::VirtualCamera;

// An eighth of a second is exact in binary, so eight frames add up to one second without rounding
// error.
constexpr double kRigFrame = 0.125;

// The tolerance bounds the straight-line distance between the points, not the error on each axis
// separately.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_LE(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
      << ", " << expected.z << ")";
}

// The game's "keep the camera at a fixed height" rule, as a rig extension.
class LockHeight : public engine::CameraExtension {
 public:
  float height = 10.0f;
  std::vector<glm::vec3> seen;

 protected:
  void AfterBody(VirtualCamera&, glm::vec3& rawPosition) override {
    // Stored before the height is overwritten, so a test can see what the body asked for.
    seen.push_back(rawPosition);
    rawPosition.y = height;
  }
};

// Members initialise in declaration order and the later ones use the earlier: world takes the
// clock, and brain and target are created in the world's scene. Keep that order. Brain and target
// are references to scene objects, so target must not be touched after a test destroys it.
struct RigStage {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::CameraBrain& brain = world.ActiveScene().CreateObject("Main Camera").AddComponent<engine::CameraBrain>();
  engine::GameObject& target = world.ActiveScene().CreateObject("Squad");

  VirtualCamera& Camera(const std::string& name, int priority, glm::vec3 at = glm::vec3(0.0f)) {
    engine::GameObject& object = world.ActiveScene().CreateObject(name);
    object.transform().SetPosition(at);
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.SetPriority(priority);
    return camera;
  }
  // Follows the target at `offset` with no damping unless given.
  VirtualCamera& Follower(glm::vec3 offset, glm::vec3 damping = glm::vec3(0.0f)) {
    VirtualCamera& camera = Camera("Follow", 10);
    camera.SetFollow(&target.transform());
    camera.Body().offset = offset;
    camera.Body().damping = damping;
    return camera;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first, so the tick runs at the new time.
      clock.Advance(kRigFrame);
      world.Tick();
    }
  }
  glm::vec3 View() const { return brain.transform().Position(); }
};

TEST(CameraTargetGroup, CentreIsWeightedAndRadiusHoldsEveryMember) {
  RigStage r;
  auto& group = r.target.AddComponent<engine::CameraTargetGroup>();
  engine::GameObject& a = r.world.ActiveScene().CreateObject("a");
  engine::GameObject& b = r.world.ActiveScene().CreateObject("b");
  engine::GameObject& resting = r.world.ActiveScene().CreateObject("resting");
  engine::GameObject& hidden = r.world.ActiveScene().CreateObject("hidden");
  b.transform().SetPosition({4, 0, 0});
  resting.transform().SetPosition({100, 0, 0});
  hidden.transform().SetPosition({-100, 0, 0});
  hidden.SetActive(false);
  group.Add(a.transform(), 1.0f, 1.0f);
  group.Add(b.transform(), 3.0f, 0.5f);
  group.Add(resting.transform(), 0.0f, 1.0f);
  group.Add(hidden.transform(), 1.0f, 1.0f);
  // Weights 1 and 3 at x = 0 and x = 4 give (0 + 12) / 4 = 3. The zero-weight member at 100 and
  // the inactive one at -100 have no pull, and they do not widen the radius either.
  ExpectNear(group.Centre(), {3, 0, 0});
  EXPECT_FLOAT_EQ(group.Radius(), 4.0f);  // a's sphere reaches 3 + 1 from the centre

  EXPECT_TRUE(group.Remove(a.transform()));
  EXPECT_FALSE(group.Remove(a.transform()));
  ExpectNear(group.Centre(), {4, 0, 0});
  EXPECT_FLOAT_EQ(group.Radius(), 0.5f);

  group.Clear();
  r.target.transform().SetPosition({7, 0, 7});
  // An empty group falls back to its own object's position, with radius 0.
  ExpectNear(group.Centre(), {7, 0, 7});
  EXPECT_EQ(group.Radius(), 0.0f);
}

TEST(CameraTargetGroup, ACameraFollowingAGroupBacksOffToFitIt) {
  RigStage r;
  auto& group = r.target.AddComponent<engine::CameraTargetGroup>();
  engine::GameObject& a = r.world.ActiveScene().CreateObject("a");
  engine::GameObject& b = r.world.ActiveScene().CreateObject("b");
  a.transform().SetPosition({-1, 0, 0});
  b.transform().SetPosition({1, 0, 0});
  group.Add(a.transform(), 1.0f, 0.5f);
  group.Add(b.transform(), 1.0f, 0.5f);
  VirtualCamera& camera = r.Follower({0, 0, -5});
  camera.SetFov(60);
  r.Frames(1);
  // Centre 0 and radius 1.5 need about 3.2 units by the formula below, less than the offset's 5,
  // so the offset stands.
  ExpectNear(r.View(), {0, 0, -5});  // a small group fits at the offset's own distance

  b.transform().SetPosition({7, 0, 0});  // centre 3, radius 4.5
  r.Frames(1);
  // Half of the 60 degree field of view is 30 degrees, and the group may fill 0.8 of it: 4.5 /
  // (0.8 * 0.577) is about 9.74. That exceeds 5, so the camera moves back along its offset.
  float needed = 4.5f / (0.8f * std::tan(glm::radians(30.0f)));
  ExpectNear(r.View(), {3, 0, -needed});
}

TEST(CameraBrain, ShowsTheHighestPriorityAndOnTiesTheLatestEnabled) {
  RigStage r;
  VirtualCamera& low = r.Camera("low", 10);
  VirtualCamera& high = r.Camera("high", 20);
  r.Frames(1);
  EXPECT_EQ(r.brain.ActiveCamera(), &high);
  VirtualCamera& tie = r.Camera("tie", 20);
  r.Frames(1);
  EXPECT_EQ(r.brain.ActiveCamera(), &tie);
  // Switching off and on again makes this camera the latest enabled, which wins the tie at 20.
  high.SetEnabled(false);
  high.SetEnabled(true);
  r.Frames(1);
  EXPECT_EQ(r.brain.ActiveCamera(), &high);
  high.gameObject().SetActive(false);
  tie.SetEnabled(false);
  r.Frames(1);
  EXPECT_EQ(r.brain.ActiveCamera(), &low);
  // Lowering the priority of the sole remaining candidate must not drop it.
  low.SetPriority(5);
  r.Frames(1);
  EXPECT_EQ(r.brain.ActiveCamera(), &low);
}

TEST(CameraBrain, BlendsEasingInAndOutOverTheBlendTime) {
  RigStage r;
  auto& lens = r.brain.gameObject().AddComponent<engine::Camera>();  // draws with the blended field of view
  VirtualCamera& a = r.Camera("a", 10, {0, 0, 0});
  VirtualCamera& b = r.Camera("b", 20, {8, 0, 0});
  a.SetFov(40);
  b.SetFov(60);
  r.Frames(1);
  ExpectNear(r.View(), {8, 0, 0});  // the first camera cuts in
  EXPECT_FALSE(r.brain.IsBlending());

  a.SetPriority(30);
  r.Frames(2);
  EXPECT_TRUE(r.brain.IsBlending());
  // Two frames are 0.25 s of a one-second blend. The smoothstep curve 3t² - 2t³ gives 0.1875 -
  // 0.03125 = 0.15625.
  EXPECT_NEAR(r.brain.BlendWeight(), 0.15625f, 1e-5f);  // a quarter of the time, eased: slow at first
  r.Frames(2);
  EXPECT_NEAR(r.brain.BlendWeight(), 0.5f, 1e-5f);
  // Halfway from x = 8 to x = 0, while the field of view is halfway from 60 to 40.
  ExpectNear(r.View(), {4, 0, 0});
  EXPECT_NEAR(r.brain.Fov(), 50.0f, 1e-4f);
  EXPECT_NEAR(lens.FieldOfView(), 50.0f, 1e-4f);
  // Four more frames make eight since the switch, which completes the blend.
  r.Frames(4);
  EXPECT_FALSE(r.brain.IsBlending());
  ExpectNear(r.View(), {0, 0, 0});
  EXPECT_FLOAT_EQ(r.brain.Fov(), 40.0f);
  EXPECT_FLOAT_EQ(lens.FieldOfView(), 40.0f);
}

TEST(CameraBrain, SwitchingAwayFromADeactivatedCameraBlendsFromWhereItWas) {
  RigStage r;
  VirtualCamera& finish = r.Camera("finish", 10, {0, 0, 0});
  VirtualCamera& gameplay = r.Follower({0, 0, -4});
  gameplay.SetPriority(20);
  r.target.transform().SetPosition({8, 0, 4});
  r.Frames(1);
  ExpectNear(r.View(), {8, 0, 0});
  gameplay.gameObject().SetActive(false);
  r.Frames(4);
  EXPECT_EQ(r.brain.ActiveCamera(), &finish);
  // Four frames are half the blend: midway between the lost camera's last position at x = 8 and
  // the new camera at x = 0.
  ExpectNear(r.View(), {4, 0, 0});

  r.brain.SetBlendTime(0);  // cuts
  gameplay.gameObject().SetActive(true);
  r.Frames(1);
  ExpectNear(r.View(), {8, 0, 0});
}

TEST(VirtualCamera, DampingClosesTheGapPerAxis) {
  RigStage r;
  r.Follower({0, 5, -5}, {0, 0, 1});
  r.Frames(1);
  ExpectNear(r.View(), {0, 5, -5});  // no damping on the first placement
  r.target.transform().SetPosition({10, 0, 10});
  r.Frames(1);
  // Zero damping on x means the whole jump is covered in one frame.
  EXPECT_FLOAT_EQ(r.View().x, 10.0f);
  EXPECT_LT(r.View().z, 2.5f);  // well behind on the damped axis
  r.Frames(7);                  // a second after the move: 99% of the gap closed
  // The goal on z is 10 - 5 = 5 and the start was -5, a gap of 10. Damping of 1 leaves 1% of it
  // after one second, so z is about 4.9.
  EXPECT_NEAR(r.View().z, 5.0f - 0.01f * 10.0f, 1e-3f);
}

TEST(VirtualCamera, ATargetSpaceOffsetTurnsWithTheTargetAndLookAtAims) {
  RigStage r;
  VirtualCamera& camera = r.Follower({0, 2, -6});
  camera.Body().binding = engine::CameraBinding::Target;
  camera.SetLookAt(&r.target.transform());
  r.target.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  r.Frames(1);
  // A quarter turn about y carries +z to +x, so the offset's z of -6 becomes x of -6 while its
  // height stays 2.
  ExpectNear(r.View(), {-6, 2, 0});  // behind a target facing +x
  glm::vec3 toTarget = glm::normalize(r.target.transform().Position() - r.View());
  ExpectNear(r.brain.transform().Forward(), toTarget);
}

TEST(VirtualCamera, AnExtensionSetsTheRawHeightBeforeDamping) {
  RigStage r;
  VirtualCamera& camera = r.Follower({0, 3, -5}, {1, 1, 1});
  auto& lock = camera.gameObject().AddComponent<LockHeight>();
  r.Frames(1);
  ExpectNear(r.View(), {0, 10, -5});
  r.target.transform().SetPosition({0, 4, 0});
  r.Frames(1);
  ExpectNear(lock.seen.back(), {0, 7, -5});  // the framing body's own answer, undamped
  // The raw height was 10 in both frames, so damping has no vertical gap to close.
  EXPECT_FLOAT_EQ(r.View().y, 10.0f);

  lock.SetEnabled(false);
  // Without damping the view takes the body's height of 3 + 4 = 7 at once, which shows that the
  // disabled extension no longer acts.
  camera.Body().damping = glm::vec3(0.0f);
  std::size_t calls = lock.seen.size();
  r.Frames(1);
  EXPECT_EQ(lock.seen.size(), calls);
  EXPECT_FLOAT_EQ(r.View().y, 7.0f);
}

TEST(VirtualCamera, AWarpedTargetTakesTheCameraAlongWithoutLag) {
  for (bool told : {false, true}) {
    RigStage r;
    VirtualCamera& camera = r.Follower({0, 5, -5}, {1, 1, 1});
    r.Frames(2);
    glm::vec3 delta(30, 0, -20);
    r.target.transform().Translate(delta);
    // The warp is reported after the target has moved but before the next tick, so damping never
    // treats the jump as a gap to close.
    if (told) camera.OnTargetObjectWarped(r.target.transform(), delta);
    r.Frames(1);
    glm::vec3 offset = r.View() - r.target.transform().Position();
    if (told) {
      ExpectNear(offset, {0, 5, -5});
    } else {
      EXPECT_GT(glm::distance(offset, glm::vec3(0, 5, -5)), 10.0f) << "glides after an untold jump";
    }
  }
}

TEST(VirtualCamera, ADestroyedFollowTargetLeavesTheCameraWhereItWas) {
  RigStage r;
  r.Follower({0, 5, -5});
  r.target.transform().SetPosition({3, 0, 3});
  r.Frames(1);
  r.world.Destroy(r.target);
  r.Frames(2);
  // This is the last followed position, (3, 0, 3) plus (0, 5, -5), still held two frames after the
  // target was destroyed.
  ExpectNear(r.View(), {3, 5, -2});
}

}  // namespace
