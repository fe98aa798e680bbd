/*
 * Starts with StoreSavingType as the backend and declares the required field through which an
 * asset can replace it.
 */
#include "game/persistence/SaveConfig.h"

#include "game/persistence/StoreSavingType.h"

namespace game {

SE_CLASS(SaveConfig, ObjectConfig);

SaveConfig::SaveConfig() : _savingBackend(std::make_unique<StoreSavingType>()) {}

SaveConfig::~SaveConfig() = default;

void SaveConfig::DeclareFields(engine::FieldList<SaveConfig>& fields) {
  fields.AddRequired("SavingBackend", &SaveConfig::_savingBackend);
}

}  // namespace game
