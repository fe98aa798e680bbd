/*
 * Builds the clips of a box character from the numbers in BoxRigTuning. Small helpers make single
 * channels, either periodic or driven by a keyed curve, and one builder per clip combines them.
 * Several channels may drive the same part and property, and their offsets add up: a held pose
 * sets the base and a wave or kick moves around it. The two Make functions at the end run the
 * builders and hand the finished clips to the caller.
 */
#include "engine/animation/BoxRigClips.h"

namespace engine {
namespace {

// Fills one channel; Shaped starts from here too. `cycles` counts repeats over the clip and
// `phase` shifts by a fraction of one, so 0.5 puts two parts in opposition. The looping clips
// below use whole cycles, so that the end of a play meets the start of the next.
ClipChannel Wave(const std::string& part, ClipProperty property, glm::vec3 amplitude, float cycles, float phase = 0.0f,
                 ClipShape shape = ClipShape::Sine) {
  ClipChannel c;
  c.part = part;
  c.property = property;
  c.amplitude = amplitude;
  c.shape = shape;
  c.cycles = cycles;
  c.phase = phase;
  return c;
}

// The amplitude is the offset where the curve is 1; a key of -1 gives the same offset the other
// way.
ClipChannel Shaped(const std::string& part, ClipProperty property, glm::vec3 amplitude, AnimationCurve curve) {
  ClipChannel c = Wave(part, property, amplitude, 0.0f, 0.0f, ClipShape::Curve);
  c.curve = std::move(curve);
  return c;
}

// A pose held for the whole clip.
ClipChannel Held(const std::string& part, ClipProperty property, glm::vec3 amplitude) {
  // With a single key the curve has nothing to move towards, so the full amplitude applies from
  // start to end.
  return Shaped(part, property, amplitude, AnimationCurve({{0.0f, 1.0f}}));
}

// Ends at 1 rather than returning to 0, so a clip that plays once and holds its end stays in the
// full pose.
AnimationCurve Rising() { return AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}); }

// Out fast, back slowly: recoil, a lunge.
AnimationCurve Kick(float peak) { return AnimationCurve({{0.0f, 0.0f}, {peak, 1.0f}, {1.0f, 0.0f}}); }

constexpr auto kPosition = ClipProperty::Position;
constexpr auto kRotation = ClipProperty::Rotation;

// Legs swing in opposition; with `armSwing` the arms swing against the legs.
void AddStride(AnimationClip& clip, const BoxRigTuning& t, float armSwing) {
  const BoxRigParts& p = t.parts;
  // Each arm shares its phase with the leg on the other side: left leg and right arm at 0, right
  // leg and left arm at 0.5. The body bobs twice per clip, once for each leg's step; at the
  // default 0.5 s that is a bob every 0.25 s. These channels only add to the clip, so a caller can
  // lay more on the same parts.
  clip.Add(Wave(p.leftLeg, kRotation, {t.runLegSwing, 0, 0}, 1.0f))
      .Add(Wave(p.rightLeg, kRotation, {t.runLegSwing, 0, 0}, 1.0f, 0.5f))
      .Add(Wave(p.leftArm, kRotation, {armSwing, 0, 0}, 1.0f, 0.5f))
      .Add(Wave(p.rightArm, kRotation, {armSwing, 0, 0}, 1.0f))
      .Add(Wave(p.body, kPosition, {0, t.runBodyBob, 0}, 2.0f, 0.0f, ClipShape::Bounce))
      .Add(Held(p.body, kRotation, {t.runLean, 0, 0}));
}

std::unique_ptr<AnimationClip> Idle(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  auto clip = std::make_unique<AnimationClip>("Idle", t.idleLength, true);
  // The head trails the body by a tenth of a cycle, 0.25 s at the default length, so the two do
  // not move as one block. The arms take opposite signs about z to sway as mirror images.
  clip->Add(Wave(p.body, kPosition, {0, t.idleBob, 0}, 1.0f))
      .Add(Wave(p.head, kPosition, {0, t.idleBob, 0}, 1.0f, 0.1f))
      .Add(Wave(p.leftArm, kRotation, {0, 0, -t.idleArmSway}, 1.0f))
      .Add(Wave(p.rightArm, kRotation, {0, 0, t.idleArmSway}, 1.0f));
  return clip;
}

std::unique_ptr<AnimationClip> Run(const BoxRigTuning& t) {
  auto clip = std::make_unique<AnimationClip>("Run", t.runLength, true);
  AddStride(*clip, t, t.runArmSwing);
  return clip;
}

// Negative pitch about x turns a hanging arm forward (+Z).
std::unique_ptr<AnimationClip> Shoot(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  auto clip = std::make_unique<AnimationClip>("Shoot", t.shootLength, true);
  // Both arms hold the aim and only the right one recoils. By default it goes from -80 to -100
  // degrees at 0.15 of the clip (about 0.04 s), then returns to -80. Both kicks end at 0, so
  // repeated shots join without a jump.
  clip->Add(Held(p.leftArm, kRotation, {-t.aimArmsForward, 0, 0}))
      .Add(Held(p.rightArm, kRotation, {-t.aimArmsForward, 0, 0}))
      .Add(Shaped(p.rightArm, kRotation, {-t.shootRecoil, 0, 0}, Kick(0.15f)))
      .Add(Shaped(p.gun, kPosition, {0, 0, -t.shootKick}, Kick(0.15f)));
  return clip;
}

std::unique_ptr<AnimationClip> Death(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  auto clip = std::make_unique<AnimationClip>("Death", t.deathLength, false);
  // Nothing returns to rest here: the fall and the arm spread both reach their full angle on the
  // last key, and the clip does not loop.
  clip->Add(Shaped("", kRotation, {-t.deathFall, 0, 0}, Rising()))
      .Add(Shaped(p.leftArm, kRotation, {0, 0, -t.deathArmSpread}, Rising()))
      .Add(Shaped(p.rightArm, kRotation, {0, 0, t.deathArmSpread}, Rising()));
  return clip;
}

std::unique_ptr<AnimationClip> Finish(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  auto clip = std::make_unique<AnimationClip>("Finish", t.finishLength, true);
  // The arm waves add to the raised pose: by default the left arm moves between -165 and -135
  // degrees while the right mirrors it between 165 and 135. They run two cycles to each hop.
  clip->Add(Wave("", kPosition, {0, t.finishJump, 0}, 1.0f, 0.0f, ClipShape::Bounce))
      .Add(Held(p.leftArm, kRotation, {0, 0, -t.finishArmRaise}))
      .Add(Held(p.rightArm, kRotation, {0, 0, t.finishArmRaise}))
      .Add(Wave(p.leftArm, kRotation, {0, 0, t.finishArmWave}, 2.0f))
      .Add(Wave(p.rightArm, kRotation, {0, 0, -t.finishArmWave}, 2.0f));
  return clip;
}

std::unique_ptr<AnimationClip> Rise(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  auto clip = std::make_unique<AnimationClip>("Rise", t.riseLength, false);
  // The curve runs from -1 to 0, so with the default depth the character starts 1.8 m down and
  // ends exactly at its rest height, leaving no offset for the next clip to take over.
  clip->Add(Shaped("", kPosition, {0, t.riseDepth, 0}, AnimationCurve({{0.0f, -1.0f}, {1.0f, 0.0f}})))
      .Add(Held(p.leftArm, kRotation, {-t.aimArmsForward, 0, 0}))
      .Add(Held(p.rightArm, kRotation, {-t.aimArmsForward, 0, 0}));
  return clip;
}

std::unique_ptr<AnimationClip> EnemyRun(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  // Shares its name with the squad's run clip, so the name alone does not tell the two apart.
  auto clip = std::make_unique<AnimationClip>("Run", t.enemyRunLength, true);
  AddStride(*clip, t, t.enemyArmSway);
  // Adds to the arm swing from AddStride instead of replacing it: by default the arms sway 10
  // degrees either side of -80, from -90 to -70.
  clip->Add(Held(p.leftArm, kRotation, {-t.aimArmsForward, 0, 0}))
      .Add(Held(p.rightArm, kRotation, {-t.aimArmsForward, 0, 0}));
  return clip;
}

std::unique_ptr<AnimationClip> Attack(const BoxRigTuning& t) {
  const BoxRigParts& p = t.parts;
  auto clip = std::make_unique<AnimationClip>("Attack", t.attackLength, false);
  // Arms come down from above the head onto the target while the body lunges.
  AnimationCurve strike({{0.0f, -1.0f}, {0.4f, 0.0f}, {1.0f, 0.0f}});
  // Held pose and strike add up. By default the arms start at -80 - 100 = -180 degrees, straight
  // up, and reach -80 at 0.4 of the clip. The lunge peaks at that same key, 0.24 s into 0.6 s, so
  // the two 0.4 values must change together to keep blow and lunge in step.
  clip->Add(Shaped("", kPosition, {0, 0, t.attackLunge}, Kick(0.4f)))
      .Add(Held(p.leftArm, kRotation, {-t.aimArmsForward, 0, 0}))
      .Add(Held(p.rightArm, kRotation, {-t.aimArmsForward, 0, 0}))
      .Add(Shaped(p.leftArm, kRotation, {t.attackArmSwing, 0, 0}, strike))
      .Add(Shaped(p.rightArm, kRotation, {t.attackArmSwing, 0, 0}, strike));
  return clip;
}

}  // namespace

void BoxRigParts::DeclareFields(FieldList<BoxRigParts>& fields) {
  fields.Add("body", &BoxRigParts::body)
      .Add("head", &BoxRigParts::head)
      .Add("leftArm", &BoxRigParts::leftArm)
      .Add("rightArm", &BoxRigParts::rightArm)
      .Add("leftLeg", &BoxRigParts::leftLeg)
      .Add("rightLeg", &BoxRigParts::rightLeg)
      .Add("gun", &BoxRigParts::gun);
}

void BoxRigTuning::DeclareFields(FieldList<BoxRigTuning>& fields) {
  using T = BoxRigTuning;
  // A new knob needs a line here as well as in the struct to be reachable by name. `parts` is a
  // nested group with its own list above.
  fields.Add("parts", &T::parts)
      .Add("idleLength", &T::idleLength)
      .Add("idleBob", &T::idleBob)
      .Add("idleArmSway", &T::idleArmSway)
      .Add("runLength", &T::runLength)
      .Add("runLegSwing", &T::runLegSwing)
      .Add("runArmSwing", &T::runArmSwing)
      .Add("runBodyBob", &T::runBodyBob)
      .Add("runLean", &T::runLean)
      .Add("aimArmsForward", &T::aimArmsForward)
      .Add("shootLength", &T::shootLength)
      .Add("shootRecoil", &T::shootRecoil)
      .Add("shootKick", &T::shootKick)
      .Add("deathLength", &T::deathLength)
      .Add("deathFall", &T::deathFall)
      .Add("deathArmSpread", &T::deathArmSpread)
      .Add("finishLength", &T::finishLength)
      .Add("finishJump", &T::finishJump)
      .Add("finishArmRaise", &T::finishArmRaise)
      .Add("finishArmWave", &T::finishArmWave)
      .Add("riseLength", &T::riseLength)
      .Add("riseDepth", &T::riseDepth)
      .Add("enemyRunLength", &T::enemyRunLength)
      .Add("enemyArmSway", &T::enemyArmSway)
      .Add("attackLength", &T::attackLength)
      .Add("attackLunge", &T::attackLunge)
      .Add("attackArmSwing", &T::attackArmSwing);
}

// Knob values are copied into the clips as they are built, so changing the tuning afterwards takes
// effect only in clips made by a new call.
std::vector<std::unique_ptr<AnimationClip>> MakeCharacterClips(const BoxRigTuning& tuning) {
  std::vector<std::unique_ptr<AnimationClip>> clips;
  clips.push_back(Idle(tuning));
  clips.push_back(Run(tuning));
  clips.push_back(Shoot(tuning));
  clips.push_back(Death(tuning));
  clips.push_back(Finish(tuning));
  return clips;
}

std::vector<std::unique_ptr<AnimationClip>> MakeEnemyClips(const BoxRigTuning& tuning) {
  std::vector<std::unique_ptr<AnimationClip>> clips;
  clips.push_back(Rise(tuning));
  clips.push_back(EnemyRun(tuning));
  clips.push_back(Attack(tuning));
  return clips;
}

}  // namespace engine
