/*
 * Turns PreparePlayer into GeneratePlayer, and that into SetPlayer carrying Player::Instance().
 * Both subscriptions sit in disp until OnDestroy disposes them.
 */
#include "game/core/flow/PlayerLogic.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/Player.h"
#include "game/levels/LevelDataBase.h"

namespace game {

SE_CLASS(PlayerLogic, engine::Component);

void PlayerLogic::Awake() {
  _instance = this;
  AddTo(EventManager::Add<LevelDataBase*>(MainEnumEvent::PreparePlayer, this, &PlayerLogic::Initialize), disp);
  AddTo(EventManager::Add(MainEnumEvent::GeneratePlayer, this, &PlayerLogic::GeneratePlayer), disp);
}

// The level is not used; the event comes back to GeneratePlayer through the subscription made in
// Awake.
void PlayerLogic::Initialize(LevelDataBase* const&) { EventManager::Invoke(MainEnumEvent::GeneratePlayer); }

// Listeners get null when no player is alive.
void PlayerLogic::GeneratePlayer() { EventManager::Invoke<Player*>(GenerateEnumEM::SetPlayer, Player::Instance()); }

}  // namespace game
