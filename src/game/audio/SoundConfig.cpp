#include "game/audio/SoundConfig.h"

namespace game {

SE_CLASS(SoundConfig, ObjectConfig);

void SoundConfig::DeclareFields(engine::FieldList<SoundConfig>& fields) {
  fields.Add("SoundsList", &SoundConfig::_soundsList);
}

}  // namespace game
