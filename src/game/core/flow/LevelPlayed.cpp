/*
 * Asks the state handler directly; a missing logic or handler gives false before anything is
 * called on it.
 */
#include "game/core/flow/LevelPlayed.h"

#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"

namespace game {

bool IsLevelPlayed() {
  const GameLogic* logic = GameLogic::Instance();
  return logic && logic->States() && logic->States()->IsStarted();
}

}  // namespace game
