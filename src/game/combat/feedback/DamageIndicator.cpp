/*
 * Swaps the listed renderers to a damage material and back, driven by a tween that each hit starts
 * anew. OnTakeDamage sets the tween going, its steps pass through OnFlashStep, and SetIsDamaged
 * does the swap. _materials runs parallel to RenderersToChangeMaterial and holds what is put back,
 * so it has to be filled before the first flash.
 */
#include "game/combat/feedback/DamageIndicator.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/Damageable.h"
#include "game/combat/feedback/ResolveDamageable.h"

namespace game {

SE_CLASS(DamageIndicator, engine::Component);

void DamageIndicator::DeclareFields(engine::FieldList<DamageIndicator>& fields) {
  fields.Add("AttachedDamageable", &DamageIndicator::AttachedDamageable)
      .Add("RenderersToChangeMaterial", &DamageIndicator::RenderersToChangeMaterial)
      .AddRequired("DamagedMaterial", &DamageIndicator::DamagedMaterial)
      .Add("MaterialChangeOverTime", &DamageIndicator::MaterialChangeOverTime);
}

void DamageIndicator::Awake() { AttachedDamageable = ResolveDamageable(AttachedDamageable, *this); }

void DamageIndicator::OnEnable() {
  if (Damageable* damageable = AttachedDamageable.Get()) {
    _damageToken = damageable->TakeDamage().Add(this, &DamageIndicator::OnTakeDamage);
    _deathToken = damageable->OnDeath().Add(this, &DamageIndicator::OnDeath);
  }
}

void DamageIndicator::OnDisable() {
  if (Damageable* damageable = AttachedDamageable.Get()) {
    damageable->TakeDamage().Remove(_damageToken);
    damageable->OnDeath().Remove(_deathToken);
  }
}

void DamageIndicator::SetIsDamaged(bool damaged) {
  // Captured once, while the renderers still show their own materials: a capture during a
  // flash would keep the flash for good.
  if (!_captured || _materials.size() != RenderersToChangeMaterial.size()) {
    _materials.clear();
    for (const auto& renderer : RenderersToChangeMaterial) {
      // A missing renderer still takes a slot, a null one, so that index i means the same renderer
      // in both lists.
      _materials.emplace_back(renderer ? renderer->GetMaterial() : nullptr);
    }
    _captured = true;
  }
  for (std::size_t i = 0; i < RenderersToChangeMaterial.size(); ++i) {
    if (engine::MeshRenderer* renderer = RenderersToChangeMaterial[i].Get()) {
      renderer->SetMaterial(damaged ? DamagedMaterial.Get() : _materials[i].Get());
    }
  }
}

void DamageIndicator::OnTakeDamage(int /*lost*/) {
  _tween.Kill();
  // Puts the captured materials back in case the killed flash was showing; on the first hit it
  // also makes the capture, before anything is painted.
  SetIsDamaged(false);
  // The tween reads its start from here: running from 0 to 1, its eased value is the curve's own
  // value.
  _flash = 0.0f;
  _tween = world()
               ->Service<engine::Tweens>()
               .To(
                   *this, [this] { return _flash; }, [this](float value) { OnFlashStep(value); }, 1.0f,
                   MaterialChangeOverTime.EndTime())
               .SetEase(MaterialChangeOverTime);
}

void DamageIndicator::OnDeath() { _tween.Kill(); }

void DamageIndicator::OnFlashStep(float value) {
  _flash = value;
  // A curve value of 0.3 shows DamagedMaterial and 0 the captured one, so a curve that dips to 0
  // and rises again blinks.
  if (_captured) SetIsDamaged(value > 0.0f);
}

}  // namespace game
