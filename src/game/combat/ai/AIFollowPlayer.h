#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"
#include "game/combat/ai/AITargetType.h"
#include "game/core/events/Notification.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MovementBase;

/// Chases a target through the object's mover: each physics step of a played level, while
/// following, it hands the mover the target's position.
class AIFollowPlayer final : public engine::Component {
 public:
  using TargetType = AITargetType;

  /// Raised with the new IsMove by StartFollowing and StopFollowing, and with true when a
  /// rise begins (the animator shows the run).
  const Notification<bool> MovementStateChange;

  bool IsMove() const { return _isMove; }
  /// Keep chasing the first target found instead of the nearest one each step.
  bool IsDumpMode = false;

  /// Also (re)starts the mover, which StopFollowing halts, so a stopped follower (a dead
  /// enemy) does not walk on to the last goal it was given.
  void StartFollowing();
  void StopFollowing();
  /// The target found now; null when there is none.
  engine::Transform* GetTarget() const;

  static void DeclareFields(engine::FieldList<AIFollowPlayer>& fields);

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  TargetType _target = TargetType::Player;
  DamageableTeam _team = DamageableTeam::Enemy;

  bool _isMove = false;
  engine::Handle<MovementBase> _movement;
  engine::Handle<engine::GameObject> _t;
};

}  // namespace game
