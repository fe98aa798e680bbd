/*
 * Compares the tag of the other collider's object with one set in content, for a PhysicalTrigger
 * that asks before it fires.
 */
#include "game/core/triggers/ColliderTagCondition.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace game {

SE_CLASS(ColliderTagCondition, PhysicalCondition);

void ColliderTagCondition::DeclareFields(engine::FieldList<ColliderTagCondition>& fields) {
  fields.Add("_targetTag", &ColliderTagCondition::_targetTag);
}

// Keeps no state, so the answer depends only on the two tags at the time of the contact.
bool ColliderTagCondition::IsMet(engine::Collider& other) { return other.gameObject().CompareTag(_targetTag); }

}  // namespace game
