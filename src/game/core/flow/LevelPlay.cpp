/*
 * Answers from the game logic's own started flag, checking for null first.
 */
#include "game/core/flow/LevelPlay.h"

#include "game/core/flow/GameLogic.h"

namespace game {

bool IsLevelPlayed() {
  const GameLogic* logic = GameLogic::Instance();
  return logic && logic->IsStarted();
}

}  // namespace game
