/*
 * Gives typed access to saved values. Nothing is cached here: each getter loads and each setter
 * saves under a fixed key or one built from the level index.
 */
#include "game/core/flow/GlobalParameters.h"

#include <string>

#include "game/core/flow/StoredNumberText.h"
#include "game/levels/LevelManager.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

// Gives each level its own counter: index 3 uses "ATTEMPT_COUNT_3". The index is read at every
// call, so a level change between load and save would switch counters.
std::string AttemptKey() { return "ATTEMPT_COUNT_" + std::to_string(LevelManager::CurrentLevelIndex()); }

}  // namespace

int GlobalParameters::SkinID() { return SaveSystem::Load("SkinIDG", 0); }
void GlobalParameters::SetSkinID(int value) { SaveSystem::Save("SkinIDG", value); }
double GlobalParameters::DoubleLevelNumber() { return LoadNumberText("LEVELNUM", 1); }
void GlobalParameters::SetDoubleLevelNumber(double value) { SaveNumberText("LEVELNUM", value); }
int GlobalParameters::AttemptCount() { return SaveSystem::Load(AttemptKey(), 0); }
void GlobalParameters::SetAttemptCount(int value) { SaveSystem::Save(AttemptKey(), value); }

}  // namespace game
