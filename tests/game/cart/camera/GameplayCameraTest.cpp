#include <filesystem>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/camera/LockCameraY.h"
#include "game/combat/Damageable.h"
#include "game/combat/finish/FinishStarter.h"
#include "game/core/flow/Player.h"
#include "game/levels/LevelManager.h"
#include "game/squad/SquadStage.h"

namespace gametest {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f) {
  EXPECT_LE(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
      << ", " << expected.z << ")";
}

// The shipped camera rig over a squad of three at (5, 0, 10), shown through a main camera.
struct GameplayCamera : testing::Test, SquadStage {
  engine::GameObject& mainCamera = world.ActiveScene().CreateObject("Main Camera");
  engine::CameraBrain& brain = mainCamera.AddComponent<engine::CameraBrain>();
  engine::Camera& lens = mainCamera.AddComponent<engine::Camera>();
  engine::GameObject* rig = nullptr;
  game::Squad* squad = nullptr;

  GameplayCamera() {
    std::filesystem::create_directories(assets / "Prefabs");
    std::filesystem::copy_file(std::filesystem::path(SE_ASSETS_DIR) / "Prefabs/CameraRig.json",
                               assets / "Prefabs/CameraRig.json");
    squad = &MakeSquad({3});
    squad->transform().SetPosition({5, 0, 10});
    rig = &engine::Instantiate(dynamic_cast<const engine::Template&>(Store().Load("Prefabs/CameraRig")),
                               world.ActiveScene(), {.keepName = true});
    Frames(1);
  }

  engine::GameObject& Object(const char* name) const { return *rig->Find(name); }
  engine::VirtualCamera& Camera(const char* name) const { return *Object(name).GetComponent<engine::VirtualCamera>(); }
  engine::CameraTargetGroup& Group() const { return *Object("SquadGroup").GetComponent<engine::CameraTargetGroup>(); }

  // The group lists the squad's members in order, each of weight 1 and radius 1.5.
  void ExpectGroupIsTheSquad() const {
    const auto members = Group().Members();
    ASSERT_EQ(members.size(), squad->Joiners().size());
    for (std::size_t i = 0; i < members.size(); ++i) {
      EXPECT_EQ(members[i].object.Get(), &squad->Joiners()[i]->gameObject()) << i;
      EXPECT_EQ(members[i].weight, 1.0f);
      EXPECT_EQ(members[i].radius, 1.5f);
    }
  }
};

// The shipped rig's gameplay view: this high above the leader and this far behind it, looking
// down steeply enough that the cart's body hides no one walking just ahead of it.
constexpr float kHigh = 24;
constexpr float kBehind = 14;

TEST_F(GameplayCamera, FollowsTheLeaderFromHighBehindAndMovesOnWhenItLeaves) {
  ASSERT_EQ(squad->Joiners().size(), 3u);
  Seconds(3);
  EXPECT_EQ(brain.ActiveCamera(), &Camera("GameplayCamera"));
  const glm::vec3 leader = Member(*squad, 0).transform().Position();
  ExpectNear(brain.transform().Position(), {leader.x, kHigh, leader.z - kBehind});
  EXPECT_FLOAT_EQ(lens.FieldOfView(), 55.0f);
  const glm::vec3 forward = brain.transform().Rotation() * glm::vec3(0, 0, 1);
  EXPECT_GT(forward.z, 0.4f) << "down the route";
  EXPECT_LT(forward.y, -0.85f) << "looking down steeply, at 60 degrees or more";

  game::SquadJoiner& next = Member(*squad, 1);
  Member(*squad, 0).Detach();
  Frames(1);
  EXPECT_EQ(Camera("GameplayCamera").Follow(), &next.transform());
}

TEST_F(GameplayCamera, TheFinishShowsTheFinishCameraUntilTheNextLevelLoads) {
  Seconds(1);
  game::FinishStarter::FinishStarted.Invoke();
  EXPECT_FALSE(Object("GameplayCamera").ActiveSelf());
  Frames(1);
  EXPECT_EQ(brain.ActiveCamera(), &Camera("FinishCamera"));
  EXPECT_TRUE(brain.IsBlending()) << "eased, not cut";
  Seconds(2);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_FLOAT_EQ(lens.FieldOfView(), 55.0f);
  const glm::vec3 centre = Object("FightGroup").GetComponent<engine::CameraTargetGroup>()->Centre();
  EXPECT_GT(brain.transform().Position().y, centre.y + 24 - 1e-3f) << "above the squad, backed off to frame it";

  game::LevelManager::LevelLoaded.Invoke();
  EXPECT_TRUE(Object("GameplayCamera").ActiveSelf());
  Frames(1);
  EXPECT_EQ(brain.ActiveCamera(), &Camera("GameplayCamera"));
}

TEST_F(GameplayCamera, TheGroupFollowsJoinsLeavesAndASwapInOneFrame) {
  ExpectGroupIsTheSquad();
  game::SquadJoiner& recruit = Free({50, 0, 0});
  recruit.Attach(*squad);
  Frames(1);
  EXPECT_EQ(Group().Count(), 4u);
  ExpectGroupIsTheSquad();

  Member(*squad, 1).Detach();
  Frames(1);
  EXPECT_EQ(Group().Count(), 3u);
  ExpectGroupIsTheSquad();

  // A death and a recruit in one frame keep the count but not the members.
  Member(*squad, 0).Detach();
  Free({-50, 0, 0}).Attach(*squad);
  Frames(1);
  ExpectGroupIsTheSquad();
  EXPECT_EQ(&Group().Members().back().object->transform(), &squad->Joiners().back()->transform());
}

// The finish view frames the fight: the squad as its group weighs it and the live enemies near
// it, not one left far behind on the route nor a dead one.
TEST_F(GameplayCamera, TheFightGroupHoldsTheSquadAndTheLiveEnemiesWithinReach) {
  const auto enemy = [&](const char* name, glm::vec3 at) -> game::Damageable& {
    engine::GameObject& object = world.ActiveScene().CreateObject(name);
    object.transform().SetPosition(at);
    auto& damageable = object.AddComponent<game::Damageable>();
    damageable.SetCurrentTeam(game::Damageable::Team::Enemy);
    return damageable;
  };
  const glm::vec3 squadAt = Group().Centre();
  game::Damageable& near = enemy("Near", squadAt + glm::vec3(3, 0, 12));
  enemy("Far", squadAt + glm::vec3(0, 0, 30));
  game::Damageable& fallen = enemy("Fallen", squadAt + glm::vec3(-2, 0, 8));
  fallen.Kill();
  Frames(1);

  const auto fight = Object("FightGroup").GetComponent<engine::CameraTargetGroup>()->Members();
  ASSERT_EQ(fight.size(), squad->Joiners().size() + 1) << "the squad and the one live enemy near it";
  for (std::size_t i = 0; i < squad->Joiners().size(); ++i) {
    EXPECT_EQ(fight[i].object.Get(), &squad->Joiners()[i]->gameObject()) << i;
    EXPECT_EQ(fight[i].weight, 1.0f) << "weighed as the squad's group weighs it";
  }
  EXPECT_EQ(fight.back().object.Get(), &near.gameObject());
  EXPECT_LT(fight.back().weight, 1.0f) << "the squad counts most";

  near.Kill();
  Frames(1);
  EXPECT_EQ(Object("FightGroup").GetComponent<engine::CameraTargetGroup>()->Count(), squad->Joiners().size())
      << "a fallen enemy drops out of the frame";
}

TEST_F(GameplayCamera, WithoutAPlayerTheSettersLeaveTheRigAlone) {
  engine::Transform* followed = Camera("GameplayCamera").Follow();
  const std::size_t framed = Group().Count();
  world.Destroy(squad->gameObject());
  Frames(2);
  ASSERT_EQ(game::Player::Instance(), nullptr);
  EXPECT_EQ(Group().Count(), framed);
  EXPECT_EQ(Camera("GameplayCamera").Follow(), followed);
}

// After a loss far along the route the squad is back at the start: the camera jumps back to
// where it started (as authored in the rig), turned as it started, and glides only from there.
TEST_F(GameplayCamera, ALevelLoadPutsTheCameraBackOverTheStartAtOnce) {
  engine::Transform& camera = Object("GameplayCamera").transform();
  const glm::vec3 start(0, kHigh, -kBehind);
  const glm::quat startRotation = camera.Rotation();
  squad->transform().SetPosition({5, 0, 80});
  for (const auto& member : squad->Joiners()) member->transform().SetPosition(member->transform().Position() + glm::vec3(0, 0, 70));
  Seconds(3);
  ASSERT_GT(camera.Position().z, start.z + 60);
  camera.SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));

  squad->transform().SetPosition({5, 0, 10});
  for (const auto& member : squad->Joiners()) member->transform().SetPosition(member->transform().Position() - glm::vec3(0, 0, 70));
  game::LevelManager::LevelLoaded.Invoke();
  Frames(1);
  // One frame of damping (about a quarter of the gap) from the start towards the squad at
  // (5, kHigh, 10 - kBehind); a glide from z 60 would still be 40 away.
  EXPECT_LT(std::abs(camera.Position().x - start.x), 2.0f);
  EXPECT_LT(std::abs(camera.Position().z - start.z), 3.0f);
  EXPECT_NEAR(glm::dot(camera.Rotation(), startRotation), 1.0f, 1e-5f);
}

TEST_F(GameplayCamera, TheHeightLockHoldsTheCameraAtItsHeightOnlyWhileEnabled) {
  auto& lock = *Object("GameplayCamera").GetComponent<game::LockCameraY>();
  for (const auto& member : squad->Joiners()) member->transform().SetPosition(member->transform().Position() + glm::vec3(0, 4, 0));
  const struct {
    bool enabled;
    float height;
  } cases[] = {{true, kHigh}, {false, kHigh + 4}};
  for (const auto& c : cases) {
    lock.SetEnabled(c.enabled);
    Seconds(3);
    EXPECT_NEAR(Object("GameplayCamera").transform().Position().y, c.height, 1e-3f) << c.enabled;
  }
}

}  // namespace
}  // namespace gametest
