#pragma once

#include <fstream>
#include <string>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/MoverStage.h"
#include "game/combat/Damageable.h"
#include "game/core/flow/Player.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace gametest {

// A mover stage with a save of its own (so kills are counted), an AIConfig of known
// values, and helpers for enemies and their targets.
struct EnemyStage : MoverStage {
  test::TempDir saves;

  EnemyStage() {
    WriteTrackingConfigs(*this);
    WriteConfig("AIConfig", R"({"class": "AIConfig", "fields": {"_corpseTime": 2, "_minVelocity": 0.1,
      "_disposeYPoint": -2, "_disposeTimeInMilisecond": 500}})");
    std::ofstream(assets / "Alive.json") << R"({"class": "Material", "fields": {"color": "#D7263D"}})";
    std::ofstream(assets / "Dead.json") << R"({"class": "Material", "fields": {"color": "#4A4A4F"}})";
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    game::VariableTracker::ResetForTests();
  }
  ~EnemyStage() { game::VariableTracker::ResetForTests(); }
  EnemyStage(const EnemyStage&) = delete;
  EnemyStage& operator=(const EnemyStage&) = delete;

  // A living member of the player's side with a sphere collider of `radius` at `position`.
  game::Damageable& Member(glm::vec3 position, float radius = 0.5f, bool isPlayer = false) {
    const std::string player = isPlayer ? R"({"class": "Player"},)" : "";
    return *Spawn(R"({"name": "Member", "position": [)" + std::to_string(position.x) + "," +
                  std::to_string(position.y) + "," + std::to_string(position.z) + R"(], "components": [)" + player +
                  R"({"class": "Damageable", "fields": {"_team": "Player", "_maxHp": 100}},
                     {"class": "SphereCollider", "fields": {"radius": )" + std::to_string(radius) + "}}]}")
                .GetComponent<game::Damageable>();
  }
};

// An enemy of 10 hit points: a melee attacker (its fields given), a follower on a straight-line
// mover, a rise, and a visual whose hips are a ragdoll without gravity (so a push keeps it
// moving until the test stops it).
inline std::string EnemyJson(const std::string& meleeFields = R"({"_damage": 3, "_rangeToAttack": 1.5})") {
  return std::string(R"({"name": "Enemy", "id": "root", "components": [
      {"class": "Enemy"},
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 10}},
      {"class": "RepulsionDamagableEffect"},
      )") + kBody + R"(,
      {"class": "CapsuleCollider", "id": "main", "fields": {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}},
      {"class": "StaticMovement", "fields": {"_movementSpeed": 2}},
      {"class": "AILookAt", "fields": {"_target": "Player"}},
      {"class": "AIFollowPlayer", "id": "follower"},
      {"class": "AIMoveToStartPoint", "fields": {"TargetYPos": 0, "MovementSpeed": 1}},
      {"class": "CloseCombatEnemy", "fields": )" + meleeFields + R"(}],
    "children": [{"name": "Visual", "id": "visual", "position": [0, 0.1, 0], "components": [
        {"class": "Ragdoll", "fields": {"_mass": 6, "_rbs": ["hip"], "_colliders": ["hipBox"], "_centerBody": "hip"}},
        {"class": "EnemyDeathAnimation", "fields": {"_enemy": "root", "_mainEnemyCollider": "main",
          "_rendererToChangeMaterial": "body", "_deathMaterial": "Dead", "_rootVisualHip": "hip"}}],
      "children": [{"name": "Hips", "id": "hip", "position": [0, 0.9, 0], "rotation": [0, 10, 0], "components": [
          {"class": "Rigidbody", "fields": {"useGravity": false}},
          {"class": "BoxCollider", "id": "hipBox", "fields": {"size": [0.6, 1.6, 0.4]}},
          {"class": "MeshRenderer", "id": "body", "fields": {"material": "Alive"}}]}]}]})";
}

}  // namespace gametest
