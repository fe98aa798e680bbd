#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"
#include "game/combat/ai/AITargetType.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

/// Turns an enemy's body to face its target at once, about the vertical axis only.
class AILookAt final : public engine::Component {
 public:
  using TargetType = AITargetType;

  /// Faces the current target; does nothing without one, or when it stands straight above.
  void LookAtPlayer();
  /// The target found now; null when there is none.
  engine::Transform* GetTarget() const;
  /// The target the last LookAtPlayer found, while it lives.
  engine::Transform* Target() const;

  static void DeclareFields(engine::FieldList<AILookAt>& fields);

 protected:
  void Awake() override;

 private:
  TargetType _target = TargetType::NearestEnemy;
  DamageableTeam _team = DamageableTeam::Enemy;

  engine::Handle<engine::GameObject> _lastTarget;
  engine::Handle<engine::Rigidbody> _rb;
};

}  // namespace game
