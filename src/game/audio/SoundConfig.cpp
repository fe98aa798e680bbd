/*
 * Exposes the authored list of sounds as a field and gives ConfigHandler access to the required
 * SoundConfig.
 */
#include "game/audio/SoundConfig.h"

#include "game/core/config/ConfigHandler.h"

namespace game {

SE_CLASS(SoundConfig, ObjectConfig);

SoundConfig& ConfigHandler::Sounds() { return ObjectConfig::Require<SoundConfig>(); }

void SoundConfig::DeclareFields(engine::FieldList<SoundConfig>& fields) {
  fields.Add("SoundsList", &SoundConfig::_soundsList);
}

}  // namespace game
