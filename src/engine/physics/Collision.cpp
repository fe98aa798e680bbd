/*
 * Leads from a contact to the game object and transform of the other collider.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider.gameObject(); }

Transform& Collision::transform() const { return collider.transform(); }

}  // namespace engine
