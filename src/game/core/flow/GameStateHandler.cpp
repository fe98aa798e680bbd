/*
 * Follows StartGame and EndGame on the bus to keep the started flag, and passes each on as a
 * notification. The pause flag is separate and changes only through `SetPause`.
 */
#include "game/core/flow/GameStateHandler.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(GameStateHandler, engine::Component);

void GameStateHandler::DeclareFields(engine::FieldList<GameStateHandler>& fields) {
  fields.Method("SetPause", &GameStateHandler::SetPause);
}

void GameStateHandler::Awake() {
  AddTo(EventManager::Add(GameStatesEM::StartGame, this, &GameStateHandler::OnGameStarted), _dispose);
  AddTo(EventManager::Add(GameStatesEM::EndGame, this, &GameStateHandler::OnGameEnded), _dispose);
}

// The argument has no effect: `SetPause(true)` while paused leaves the game unpaused.
void GameStateHandler::SetPause(bool) { _isPaused = !_isPaused; }

void GameStateHandler::OnGameStarted() {
  // Set before the notification, so its handlers read the new state from `IsStarted`.
  _isStarted = true;
  Started.Invoke();
}

void GameStateHandler::OnGameEnded() {
  _isStarted = false;
  Ended.Invoke();
}

}  // namespace game
