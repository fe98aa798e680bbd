#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CameraTargetGroup;
}

namespace game {

/// Keeps the camera target group on its object on the whole fight around the squad: the
/// members of the squad's group (as that group weighs them), the cart, and every live enemy
/// within reach of the squad. A camera following it frames the waves coming in with the
/// squad and the cart, and closes in on the squad as the enemies fall.
class CameraSetterByFight final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CameraSetterByFight>& fields);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::CameraTargetGroup> _squadGroup;
  float _weightByCart = 1.0f;
  float _radiusByCart = 2.0f;
  float _weightByEnemy = 0.5f;
  float _radiusByEnemy = 1.0f;
  /// Farther from the squad's centre an enemy is no part of the fight (one left behind on
  /// the route, say) and would only pull the view away.
  float _enemyReach = 20.0f;

  engine::Handle<engine::CameraTargetGroup> _group;
};

}  // namespace game
