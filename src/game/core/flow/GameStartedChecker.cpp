/*
 * Relays StartGame and EndGame from the bus to authored callback lists, while enabled.
 */
#include "game/core/flow/GameStartedChecker.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/LevelPlayed.h"

namespace game {

SE_CLASS(GameStartedChecker, engine::Component);

void GameStartedChecker::DeclareFields(engine::FieldList<GameStartedChecker>& fields) {
  fields.Add("GameStarted", &GameStartedChecker::GameStarted).Add("GameEnded", &GameStartedChecker::GameEnded);
}

void GameStartedChecker::OnEnable() {
  AddTo(EventManager::Add(GameStatesEM::StartGame, this, &GameStartedChecker::FireStarted), _dispose);
  AddTo(EventManager::Add(GameStatesEM::EndGame, this, &GameStartedChecker::FireEnded), _dispose);
  // A StartGame raised before this subscription is not repeated, so a level already in play is
  // reported here. Enabling again during the same level fires the callbacks again.
  if (IsLevelPlayed()) FireStarted();
}

}  // namespace game
