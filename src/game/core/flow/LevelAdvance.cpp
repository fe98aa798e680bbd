/*
 * Keeps a won level's move to the next one across a restart: Hold writes a snapshot, Drop deletes
 * it, and FinishHeld replays it from the saved numbers.
 */
#include "game/core/flow/LevelAdvance.h"

#include <spdlog/spdlog.h>

#include "game/core/flow/GlobalParameters.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/LoadRecord.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

LevelAdvanceRecord Now() {
  return {LevelManager::LevelIndex(), LevelManager::LastOpenedLevelIndex(), GlobalParameters::DoubleLevelNumber()};
}

}  // namespace

void LevelAdvance::Hold() { SaveSystem::Save(SaveKey, Now()); }

void LevelAdvance::Drop() { SaveSystem::DeleteKey(SaveKey); }

bool LevelAdvance::FinishHeld() {
  if (!SaveSystem::HasKey(SaveKey)) return false;
  const LevelAdvanceRecord held = LoadRecordOr(SaveKey, Now());
  spdlog::info("The last run ended on the win popup of level {}; going on with the level after it",
               held.LevelNumber);
  // Counted from the record, not the current state: with 4 held the number becomes 5, even if 5
  // was already written.
  GlobalParameters::SetDoubleLevelNumber(held.LevelNumber + 1);
  LevelManager::UnlockLevelAfter(held.LevelIndex, held.RealLevelIndex);
  // Deleted last, so a kill during the writes above leaves the record for the next start.
  Drop();
  return true;
}

}  // namespace game
