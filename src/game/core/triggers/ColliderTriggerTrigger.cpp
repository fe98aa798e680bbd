/*
 * Gates contact events by switching the object's collider, which OwnCollider looks up once and
 * caches.
 */
#include "game/core/triggers/ColliderTriggerTrigger.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(ColliderTriggerTrigger, PhysicalTrigger);

ColliderTriggerTrigger::~ColliderTriggerTrigger() = default;

// Also the first use for a type that does not call OwnCollider in Awake, so the collider may
// become a trigger here.
void ColliderTriggerTrigger::Enable() { OwnCollider().SetEnabled(true); }

void ColliderTriggerTrigger::Disable() { OwnCollider().SetEnabled(false); }

engine::Collider& ColliderTriggerTrigger::OwnCollider() {
  if (!_collider) {
    _collider = &Required(gameObject().GetComponent<engine::Collider>(), *this, "the object's Collider");
    // Done only with the lookup; a trigger flag changed later is not set back.
    _collider->SetTrigger(true);
  }
  return *_collider;
}

}  // namespace game
