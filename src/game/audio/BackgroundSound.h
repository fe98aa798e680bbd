#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The game scene's music: the SoundSystem starts it with a clip of the
/// "BackgroundMusic" sound once its registry is ready. Muted while the stored
/// "MusicState" is 0 (re-read on SoundPlayer::UpdateMusic).
class BackgroundSound final : public engine::Component {
 public:
  /// The last one created, while it exists.
  static BackgroundSound* Instance();

  static void DeclareFields(engine::FieldList<BackgroundSound>& fields);

  /// Gives `src` a random clip of the "BackgroundMusic" container, with its volume, and plays it.
  void SetBackground();

 protected:
  void Awake() override;

 private:
  void UpdateMusic();

  engine::Handle<engine::AudioSource> src;  // authored
  EventDisposal _disposal;
};

}  // namespace game
