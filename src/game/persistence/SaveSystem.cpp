/*
 * Forwards each static call to the backend of the SaveConfig instance, fetched anew per call, so
 * no backend is held here. Results and exceptions pass through unchanged.
 */
#include "game/persistence/SaveSystem.h"

#include "game/persistence/SaveConfig.h"

namespace game {

// Qualified in the body because the plain name there finds this method, not the class.
game::SaveConfig& SaveSystem::SaveConfig() { return game::SaveConfig::Instance(); }

bool SaveSystem::HasKey(std::string_view key) {
  return Backend().HasKey(key);
}

engine::WriteResult SaveSystem::DeleteKey(std::string_view key) {
  return Backend().DeleteKey(key);
}

engine::WriteResult SaveSystem::DeleteAll() {
  return Backend().DeleteAll();
}

KeySequence SaveSystem::GetAllKeys() {
  return Backend().GetAllKeys();
}

std::string SaveSystem::LoadRaw(std::string_view key) {
  return Backend().LoadRaw(key);
}

engine::WriteResult SaveSystem::SaveRaw(std::string_view key, std::string_view value) {
  return Backend().SaveRaw(key, value);
}

ISavingType& SaveSystem::Backend() { return SaveConfig().SavingBackend(); }

}  // namespace game
