/*
 * Turns a trigger contact into PlayerEntered when the entering object has a joiner attached to a
 * squad.
 */
#include "game/squad/characters/PlayerCollisionEntered.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/squad/SquadJoiner.h"

namespace game {

SE_CLASS(PlayerCollisionEntered, engine::Component);

void PlayerCollisionEntered::DeclareFields(engine::FieldList<PlayerCollisionEntered>& fields) {
  fields.Add("PlayerEntered", &PlayerCollisionEntered::PlayerEntered);
}

void PlayerCollisionEntered::OnTriggerEnter(engine::Collider& other) {
  const SquadJoiner* joiner = other.gameObject().GetComponent<SquadJoiner>();
  // Nothing is remembered between contacts, so each member that enters fires the list again.
  if (joiner && joiner->AttachedSquad()) PlayerEntered.Invoke();
}

}  // namespace game
