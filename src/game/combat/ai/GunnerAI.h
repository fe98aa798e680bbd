#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/combat/ai/AI.h"

namespace game {

class Damageable;
class Gun;
class SmoothLookAtTarget;

/// A squad character's aim: each physics step, the nearest living opponent within the gun's
/// AttackDistance is faced and fired at; with none, the character faces the way it moved in
/// the last step and the gun stops. A dead gunner does nothing.
class GunnerAI final : public AI {
 public:
  static void DeclareFields(engine::FieldList<GunnerAI>& fields);

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  // Authored.
  engine::Handle<Gun> _gun;

  engine::Handle<Damageable> _attachedDamageable;
  engine::Handle<SmoothLookAtTarget> _lookAtTarget;
  glm::vec3 _previewFramePos{0.0f};
};

}  // namespace game
