#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/content/Fields.h"

namespace engine {

/// Names of the parts of a character built from boxes and capsules. Each
/// part pivots at its joint (an arm at the shoulder, a leg at the hip); the
/// character faces +Z and its animated object stands on the ground.
struct BoxRigParts {
  std::string body = "Body";
  std::string head = "Head";
  std::string leftArm = "LeftArm";
  std::string rightArm = "RightArm";
  std::string leftLeg = "LeftLeg";
  std::string rightLeg = "RightLeg";
  std::string gun = "Gun";

  static void DeclareFields(FieldList<BoxRigParts>& fields);
};

/// The knobs of the box character clips: lengths in seconds, distances in
/// metres, angles in degrees.
struct BoxRigTuning {
  BoxRigParts parts;

  float idleLength = 2.5f;  // one breath
  float idleBob = 0.02f;
  float idleArmSway = 4.0f;

  float runLength = 0.5f;  // one stride of both legs
  float runLegSwing = 40.0f;
  float runArmSwing = 35.0f;
  float runBodyBob = 0.05f;
  float runLean = 8.0f;

  float aimArmsForward = 80.0f;  // arms held out while shooting or reaching
  float shootLength = 0.25f;     // one shot's recoil
  float shootRecoil = 20.0f;
  float shootKick = 0.08f;

  float deathLength = 0.8f;
  float deathFall = 90.0f;  // backwards, about the feet
  float deathArmSpread = 60.0f;

  float finishLength = 0.6f;  // one hop
  float finishJump = 0.35f;
  float finishArmRaise = 150.0f;
  float finishArmWave = 15.0f;

  float riseLength = 1.2f;
  float riseDepth = 1.8f;  // how far below the ground it starts

  float enemyRunLength = 0.7f;
  float enemyArmSway = 10.0f;

  float attackLength = 0.6f;
  float attackLunge = 0.5f;
  float attackArmSwing = 100.0f;

  static void DeclareFields(FieldList<BoxRigTuning>& fields);
};

/// "Idle", "Run", "Shoot", "Death" and "Finish" for the squad's characters.
std::vector<std::unique_ptr<AnimationClip>> MakeCharacterClips(const BoxRigTuning& tuning);
/// "Rise", "Run" and "Attack" for enemies.
std::vector<std::unique_ptr<AnimationClip>> MakeEnemyClips(const BoxRigTuning& tuning);

}  // namespace engine
