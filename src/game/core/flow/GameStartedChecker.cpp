#include "game/core/flow/GameStartedChecker.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"

namespace game {

SE_CLASS(GameStartedChecker, engine::Component);

void GameStartedChecker::DeclareFields(engine::FieldList<GameStartedChecker>& fields) {
  fields.Add("GameStarted", &GameStartedChecker::GameStarted).Add("GameEnded", &GameStartedChecker::GameEnded);
}

void GameStartedChecker::OnEnable() {
  AddTo(EventManager::Add(GameStatesEM::StartGame, this, &GameStartedChecker::FireStarted), _dispose);
  AddTo(EventManager::Add(GameStatesEM::EndGame, this, &GameStartedChecker::FireEnded), _dispose);
  const GameLogic* logic = GameLogic::Instance();
  if (logic && logic->States() && logic->States()->IsStarted()) FireStarted();
}

}  // namespace game
