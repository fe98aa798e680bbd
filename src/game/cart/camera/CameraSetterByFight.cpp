/*
 * Refills the camera target group on its own object each frame from three sources: the squad's
 * group, the cart, and the enemies near the squad. The squad's group is only read here, so
 * whatever fills it decides the members and their weights. When either group is absent the update
 * does nothing, and this one keeps its last entries.
 */
#include "game/cart/camera/CameraSetterByFight.h"

#include <glm/geometric.hpp>
#include <spdlog/spdlog.h>

#include "engine/camera/CameraTargetGroup.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/cart/CartMovement.h"
#include "game/combat/Damageable.h"

namespace game {

SE_CLASS(CameraSetterByFight, engine::Component);

void CameraSetterByFight::DeclareFields(engine::FieldList<CameraSetterByFight>& fields) {
  fields.AddRequired("_squadGroup", &CameraSetterByFight::_squadGroup)
      .Add("_weightByCart", &CameraSetterByFight::_weightByCart)
      .Add("_radiusByCart", &CameraSetterByFight::_radiusByCart)
      .Add("_weightByEnemy", &CameraSetterByFight::_weightByEnemy)
      .Add("_radiusByEnemy", &CameraSetterByFight::_radiusByEnemy)
      .Add("_enemyReach", &CameraSetterByFight::_enemyReach);
}

void CameraSetterByFight::Awake() {
  _group = gameObject().GetComponent<engine::CameraTargetGroup>();
  if (!_group) spdlog::error("{} has no CameraTargetGroup on its object: it frames nothing", Describe());
}

void CameraSetterByFight::Update() {
  engine::CameraTargetGroup* group = _group.Get();
  const engine::CameraTargetGroup* squad = _squadGroup.Get();
  if (!group || !squad) return;
  // Rebuilt every frame: enemies come and go, and walk in and out of reach.
  group->Clear();
  for (const engine::CameraTargetGroup::Member& member : squad->Members()) {
    if (engine::GameObject* object = member.object.Get()) group->Add(object->transform(), member.weight, member.radius);
  }
  if (CartMovement* cart = CartMovement::Instance()) group->Add(cart->transform(), _weightByCart, _radiusByCart);
  // Measured from the squad's group, not the one being filled, where the cart and the enemies
  // already added could shift the centre and so change who is in reach.
  const glm::vec3 centre = squad->Centre();
  for (Damageable* enemy : Damageable::GetAllAllivedEnemysOfTeam(Damageable::Team::Player)) {
    engine::Transform& at = enemy->transform();
    // Height counts in this distance, and the limit is inclusive: with the default reach, an enemy
    // exactly 20 away is framed.
    if (glm::distance(at.Position(), centre) <= _enemyReach) group->Add(at, _weightByEnemy, _radiusByEnemy);
  }
}

}  // namespace game
