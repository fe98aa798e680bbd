#include "game/persistence/SaveSystem.h"

#include "game/persistence/SaveConfig.h"

namespace game {

bool SaveSystem::HasKey(std::string_view key) {
  return Backend().HasKey(key);
}

void SaveSystem::DeleteKey(std::string_view key) {
  Backend().DeleteKey(key);
}

void SaveSystem::DeleteAll() {
  Backend().DeleteAll();
}

KeySequence SaveSystem::GetAllKeys() {
  return Backend().GetAllKeys();
}

std::string SaveSystem::LoadRaw(std::string_view key) {
  return Backend().LoadRaw(key);
}

void SaveSystem::SaveRaw(std::string_view key, std::string_view value) {
  Backend().SaveRaw(key, value);
}

ISavingType& SaveSystem::Backend() { return SaveConfig::Instance().SavingBackend(); }

}  // namespace game
