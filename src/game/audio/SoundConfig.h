#pragma once

#include <vector>

#include "game/audio/SoundContainer.h"
#include "game/core/config/ObjectConfigOf.h"

namespace game {

/// A set of named sounds. The game's own set is the configuration at
/// Configs/SoundConfig; further sets may live at any other asset path. A
/// SoundSystem registers the sets its scene lists, whichever paths they have.
class SoundConfig : public ObjectConfigOf<SoundConfig> {
 public:
  const std::vector<SoundContainer>& SoundsList() const { return _soundsList; }

  static void DeclareFields(engine::FieldList<SoundConfig>& fields);

 private:
  std::vector<SoundContainer> _soundsList;
};

}  // namespace game
