#include "game/persistence/SaveSystem.h"

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/StoreSavingType.h"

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

ISavingType& SaveSystem::Backend() {
  // The platform store object outlives every reopening of its file, so the
  // backend may hold on to it.
  static StoreSavingType backend(engine::PlatformStore());
  return backend;
}

}  // namespace game
