#pragma once

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Damageable;

/// Flashes renderers on every hit: they show DamagedMaterial exactly while
/// MaterialChangeOverTime is above 0 (read over its whole span), then their own materials again.
/// A death ends the flash where it stands: from then on the death's look (a corpse material)
/// owns the renderers, and a flash running on would paint the living material back.
class DamageIndicator final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DamageIndicator>& fields);

  /// The first call captures each renderer's material; true gives them all DamagedMaterial,
  /// false the captured ones back.
  void SetIsDamaged(bool damaged);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTakeDamage(int lost);
  void OnDeath();
  void OnFlashStep(float value);

  /// None: the Damageable on this object or above it.
  engine::Handle<Damageable> AttachedDamageable;
  std::vector<engine::Handle<engine::MeshRenderer>> RenderersToChangeMaterial;
  engine::Handle<engine::Material> DamagedMaterial;
  engine::AnimationCurve MaterialChangeOverTime;

  engine::Tween _tween;
  float _flash = 0.0f;
  std::vector<engine::Handle<engine::Material>> _materials;
  bool _captured = false;
  engine::ListenerToken _damageToken;
  engine::ListenerToken _deathToken;
};

}  // namespace game
