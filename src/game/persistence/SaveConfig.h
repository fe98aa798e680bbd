#pragma once

#include <memory>

#include "game/core/config/ObjectConfigOf.h"
#include "game/persistence/ISavingType.h"

namespace game {

/// Chooses where saves go. The only backend is the platform store with its
/// key index; an asset may name another registered ISavingType.
class SaveConfig : public ObjectConfigOf<SaveConfig> {
 public:
  SaveConfig();
  ~SaveConfig() override;

  ISavingType& SavingBackend() const { return *_savingBackend; }

  static void DeclareFields(engine::FieldList<SaveConfig>& fields);

 private:
  std::unique_ptr<ISavingType> _savingBackend;
};

}  // namespace game
