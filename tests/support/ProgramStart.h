#pragma once

#include <filesystem>

#include "engine/platform/KeyValueStore.h"
#include "game/levels/LevelManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"

namespace test {

// One start of the program on the save file at `path`: what a new process would begin with.
inline void StartProgram(const std::filesystem::path& path) {
  engine::OpenPlatformStore(path);
  game::StoreSavingType::ResetCachedCountForTests();
  game::LevelManager::ResetStaticStateForTests();
  game::VariableTracker::ResetForTests();
  game::QuestManager::ResetForTests();
}

}  // namespace test
