#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"

namespace engine {
class AudioClip;
}

namespace game {

/// The clips one sound name may play. Several containers may share a Key.
struct SoundContainer {
  std::string Key;
  float Volume = 1;  // 0..1, for every clip of the container
  std::vector<engine::Handle<const engine::AudioClip>> clips;

  /// One of `clips` drawn uniformly from the game's random source; null when
  /// there are none (or the drawn entry was left empty).
  const engine::AudioClip* RandomClip() const;

  static void DeclareFields(engine::FieldList<SoundContainer>& fields);
};

}  // namespace game
