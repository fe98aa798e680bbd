/*
 * Aims and fires a gun once per physics step. FixedUpdate picks the nearest living opponent, tests
 * it against the weapon's range and derives one flat direction, which goes to both the turning
 * component and the gun so that the two agree. The position saved at the end of a step yields the
 * walking direction in the next; Start gives it its first value.
 */
#include "game/combat/ai/GunnerAI.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/SmoothLookAtTarget.h"
#include "game/cart/Steering.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/NearestDamageable.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/guns/WeaponData.h"

namespace game {
namespace {

// Drops the height difference, so the aim stays level: from (0, 0, 0) to (3, 5, 4) the vector
// normalized is (3, 0, 4).
glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) { return NormalizedOrZero({to.x - from.x, 0.0f, to.z - from.z}); }

}  // namespace

SE_CLASS(GunnerAI, AI);

void GunnerAI::DeclareFields(engine::FieldList<GunnerAI>& fields) { fields.AddRequired("Gun", &GunnerAI::_gun); }

void GunnerAI::Awake() {
  _attachedDamageable = gameObject().GetComponent<Damageable>();
  _lookAtTarget = gameObject().GetComponent<SmoothLookAtTarget>();
  if (!_attachedDamageable) spdlog::error("{} has no Damageable: it never aims", Describe());
}

void GunnerAI::Start() { _previewFramePos = transform().Position(); }

void GunnerAI::FixedUpdate() {
  const Damageable* own = _attachedDamageable.Get();
  Gun* gun = _gun.Get();
  if (!own || !own->IsAlive() || !gun) return;
  const glm::vec3 position = transform().Position();
  const Damageable* target = NearestDamageable(Damageable::GetAllAllivedEnemysOfTeam(own->CurrentTeam()).Items(), position);
  const WeaponData* weapon = gun->Data();
  // Range is measured in full 3D, unlike the aim: a target 3 units off along the ground and 4
  // higher is 5 away. A distance equal to AttackDistance still counts, and a missing target or
  // missing weapon data counts as out of range.
  const bool inRange = target && weapon && glm::distance(target->transform().Position(), position) <= weapon->AttackDistance;
  const glm::vec3 direction =
      inRange ? FlatDirection(position, target->transform().Position()) : FlatDirection(_previewFramePos, position);
  if (SmoothLookAtTarget* look = _lookAtTarget.Get()) look->SetTargetDirection(direction);
  gun->SetShotDirection(direction);
  if (inRange) {
    gun->StartAutoShot();
  } else {
    gun->StopAutoShot();
  }
  // Saved last, because the direction above needs the previous step's value.
  _previewFramePos = position;
}

}  // namespace game
