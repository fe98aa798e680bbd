/*
 * Publishes the enabled player through Instance and SetPlayer, and works out the transform to
 * follow from the squad found in Awake.
 */
#include "game/core/flow/Player.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"

namespace game {

SE_CLASS(Player, engine::Component);

void Player::Awake() { _attachedSquad = gameObject().GetComponent<Squad>(); }

void Player::OnEnable() {
  // Set before the event, so a listener that reads Instance already gets this player.
  _instance = this;
  EventManager::Invoke<Player*>(GenerateEnumEM::SetPlayer, this);
}

engine::Transform& Player::CenterTransform() const {
  const Squad* squad = _attachedSquad.Get();
  if (squad && !squad->Joiners().empty()) {
    // A first member whose handle gives null falls through to this object's own transform.
    if (const SquadJoiner* leader = squad->Joiners().front().Get()) return leader->transform();
  }
  return transform();
}

}  // namespace game
