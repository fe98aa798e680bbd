#include "game/core/flow/Player.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(Player, engine::Component);

void Player::OnEnable() {
  _instance = this;
  EventManager::Invoke<Player*>(GenerateEnumEM::SetPlayer, this);
}

}  // namespace game
