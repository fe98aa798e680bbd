/*
 * Plays an enemy's death as a chain of stages and undoes it on revival. OnDead changes the
 * material, releases the ragdoll and starts a routine that waits, checks for rest and begins a
 * sinking tween; the tween's end calls Hide, which passes the enemy to Enemy::Destroy. OnAlive
 * cancels whatever stage is still running and restores what Awake recorded, so Awake must run
 * while the visual still has its original pose and material.
 */
#include "game/combat/enemies/EnemyDeathAnimation.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Damageable.h"
#include "game/combat/RepulsionDamagableEffect.h"
#include "game/combat/ai/AIConfig.h"
#include "game/combat/enemies/Enemy.h"
#include "game/combat/enemies/Ragdoll.h"

namespace game {

SE_CLASS(EnemyDeathAnimation, engine::Component);

void EnemyDeathAnimation::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("StartAnimation", &Callbacks::StartAnimation).Add("Hide", &Callbacks::Hide).Add("Show", &Callbacks::Show);
}

void EnemyDeathAnimation::DeclareFields(engine::FieldList<EnemyDeathAnimation>& fields) {
  fields.Add("_events", &EnemyDeathAnimation::_events)
      .AddRequired("_enemy", &EnemyDeathAnimation::_enemy)
      .AddRequired("_mainEnemyCollider", &EnemyDeathAnimation::_mainEnemyCollider)
      .AddRequired("_rendererToChangeMaterial", &EnemyDeathAnimation::_rendererToChangeMaterial)
      .AddRequired("_deathMaterial", &EnemyDeathAnimation::_deathMaterial)
      .AddRequired("_rootVisualHip", &EnemyDeathAnimation::_rootVisualHip);
}

void EnemyDeathAnimation::Awake() {
  _config = &AIConfig::Instance();
  _ragdoll = gameObject().GetComponent<Ragdoll>();
  if (!_ragdoll) spdlog::error("{} has no Ragdoll beside it: its corpse stays stiff", Describe());
  if (Enemy* enemy = _enemy.Get()) {
    _effect = enemy->gameObject().GetComponent<RepulsionDamagableEffect>();
    // Found here rather than through the enemy, whose own creation may not have run yet.
    if (Damageable* damageable = enemy->gameObject().GetComponent<Damageable>()) {
      // Both handlers are added once and kept, as a pooled enemy dies and revives many times with
      // the same components.
      damageable->OnDeath().Add(this, &EnemyDeathAnimation::OnDead);
      damageable->OnAlive().Add(this, &EnemyDeathAnimation::OnAlive);
    }
  }
  // Remembered before any death can swap it; OnAlive puts it back.
  if (const engine::MeshRenderer* renderer = _rendererToChangeMaterial.Get()) _normalMaterial = renderer->GetMaterial();
  _startLocalPosition = transform().LocalPosition();
  if (const engine::GameObject* hip = _rootVisualHip.Get()) {
    // The hip is recorded apart from this object because the ragdoll moves the bones, while
    // sinking moves this object.
    _startHipLocalPosition = hip->transform().LocalPosition();
    _startHipLocalRotation = hip->transform().LocalRotation();
  }
}

void EnemyDeathAnimation::OnDead() {
  if (engine::MeshRenderer* renderer = _rendererToChangeMaterial.Get()) renderer->SetMaterial(_deathMaterial.Get());
  if (Ragdoll* ragdoll = _ragdoll.Get()) {
    ragdoll->SetIsRagdollActive(true);
    const RepulsionDamagableEffect* effect = _effect.Get();
    // The push comes after activation, since the body must already be dynamic for a velocity to
    // carry it. Without a centre body or a repulsion effect the corpse simply drops.
    if (engine::Rigidbody* center = ragdoll->CenterBody(); center && effect) {
      center->SetVelocity(effect->CurrentPunchForce());
    }
  }
  // The upright collider goes off, leaving the bone colliders to stand for the body.
  if (engine::Collider* collider = _mainEnemyCollider.Get()) collider->SetEnabled(false);
  _events.StartAnimation.Invoke();
  // The corpse time is a minimum, and a body still moving after it prolongs the wait. With a
  // corpse time of 2 seconds and a body that settles after 3, sinking starts at about 3 seconds.
  StartRoutine(engine::Sequence()
                   .Wait(engine::Wait::Seconds(_config->CorpseTime()))
                   .Wait(engine::Wait::Until([this] { return IsStill(); }))
                   .Then([this] { StartSinking(); }));
}

bool EnemyDeathAnimation::IsStill() const {
  const Ragdoll* ragdoll = _ragdoll.Get();
  const engine::Rigidbody* center = ragdoll ? ragdoll->CenterBody() : nullptr;
  // A missing ragdoll or centre body counts as still; otherwise the routine would wait forever and
  // the enemy would never be handed back. A speed equal to the limit also passes.
  return !center || glm::length(center->Velocity()) <= _config->MinVelocity();
}

void EnemyDeathAnimation::StartSinking() {
  // A limp body would lie on the ground it should sink through: at rest now, it goes stiff
  // (colliders off) and sinks with this object.
  if (Ragdoll* ragdoll = _ragdoll.Get()) ragdoll->SetIsRagdollActive(false);
  const glm::vec3 at = transform().Position();
  // X and z stay as they are now, so the body goes straight down, at an even speed because of the
  // linear ease. The tween is kept so that OnDisable and OnAlive can stop it before its completion
  // calls Hide.
  _sink = world()->Service<engine::Tweens>()
              .Move(transform(), {at.x, _config->DisposeYPoint(), at.z}, _config->DisposeTime())
              .SetEase(engine::Ease::Linear)
              .OnComplete([this] { Hide(); });
}

void EnemyDeathAnimation::Hide() {
  // Listeners are told first, while the enemy has not yet been given back or destroyed.
  _events.Hide.Invoke();
  if (Enemy* enemy = _enemy.Get()) enemy->Destroy();
}

void EnemyDeathAnimation::OnAlive() {
  // Stopped before anything is restored: a leftover tween would go on pulling the revived enemy
  // down and then hide it, and a leftover routine would start a new sinking.
  _sink.Kill();
  StopAllRoutines();
  transform().SetLocalPosition(_startLocalPosition);
  // Only the hip's local pose is restored here; the other bones are not written.
  if (engine::GameObject* hip = _rootVisualHip.Get()) {
    hip->transform().SetLocalPosition(_startHipLocalPosition);
    hip->transform().SetLocalRotation(_startHipLocalRotation);
  }
  if (engine::MeshRenderer* renderer = _rendererToChangeMaterial.Get()) renderer->SetMaterial(_normalMaterial.Get());
  // Needed when revival interrupts the limp stage. After StartSinking it is a second switch-off,
  // and the ragdoll's disable callbacks run again.
  if (Ragdoll* ragdoll = _ragdoll.Get()) ragdoll->SetIsRagdollActive(false);
  if (engine::Collider* collider = _mainEnemyCollider.Get()) collider->SetEnabled(true);
  _events.Show.Invoke();
}

}  // namespace game
