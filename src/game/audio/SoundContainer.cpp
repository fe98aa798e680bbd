/*
 * Picks a random clip of one sound and declares its authored fields.
 */
#include "game/audio/SoundContainer.h"

#include "engine/audio/AudioClip.h"
#include "game/audio/RandomIndex.h"

namespace game {

const engine::AudioClip* SoundContainer::RandomClip() const {
  // RandomIndex needs a positive count, so an empty list returns first.
  if (clips.empty()) return nullptr;
  return clips[RandomIndex(clips.size())].Get();
}

void SoundContainer::DeclareFields(engine::FieldList<SoundContainer>& fields) {
  fields.Add("Key", &SoundContainer::Key).Add("Volume", &SoundContainer::Volume).Add("clips", &SoundContainer::clips);
}

}  // namespace game
