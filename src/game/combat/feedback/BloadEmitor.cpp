/*
 * Spawns a copy of an effect template whenever the Damageable beside it reports damage. The
 * subscription follows the enabled state, so hits taken while this component is disabled show
 * nothing.
 */
#include "game/combat/feedback/BloadEmitor.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/Damageable.h"

namespace game {

SE_CLASS(BloadEmitor, engine::Component);

void BloadEmitor::DeclareFields(engine::FieldList<BloadEmitor>& fields) {
  fields.AddRequired("_bloadPrefab", &BloadEmitor::_bloadPrefab);
}

void BloadEmitor::Awake() {
  _damagable = gameObject().GetComponent<Damageable>();
  if (!_damagable) spdlog::error("{} has no Damageable beside it: its hits show no effect", Describe());
}

void BloadEmitor::OnEnable() {
  if (Damageable* damagable = _damagable.Get()) {
    // The token lets OnDisable remove exactly this handler; without that, re-enabling would spawn
    // two copies per hit.
    _damageToken = damagable->TakeDamage().Add(this, &BloadEmitor::OnTakeDamage);
  }
}

void BloadEmitor::OnDisable() {
  if (Damageable* damagable = _damagable.Get()) damagable->TakeDamage().Remove(_damageToken);
}

// The amount lost is ignored, so a hit for 1 and a hit for 50 look the same.
void BloadEmitor::OnTakeDamage(int /*lost*/) {
  // The copy wakes once it stands where it belongs.
  engine::World::WakeBatch batch(*world());
  engine::GameObject& copy = engine::Instantiate(*_bloadPrefab, *gameObject().GetScene());
  // The identity rotation, w first, keeps the effect upright whichever way the victim faces.
  copy.transform().SetPositionAndRotation(transform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
