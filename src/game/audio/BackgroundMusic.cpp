/*
 * Keeps its object alive across scene loads and decides once, on waking, whether its music is
 * muted.
 */
#include "game/audio/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/StoredSwitch.h"

namespace game {
namespace {

constexpr const char* kMusicEnabledKey = "music_enabled";

}  // namespace

SE_CLASS(BackgroundMusic, engine::Component);

void BackgroundMusic::Awake() {
  world()->DontDestroyOnLoad(gameObject());
  // When the switch is not off, the source keeps its own mute state.
  if (!StoredSwitch::IsOff(kMusicEnabledKey)) return;
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->SetMute(true);
}

}  // namespace game
