#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace game {

class SoundConfig;
class SoundFx;
struct SoundContainer;

/// The scene's sound registry: plays sounds by name on fresh SoundFx copies of
/// its template, and keeps the persistent sound switch. On creation it builds
/// its registry from the SoundConfig sets it lists (in order; containers that
/// share a name are drawn among) and becomes SoundPlayer's system; on its first
/// frame it starts the BackgroundSound, once every object of the scene is awake.
/// Requests before the registry exists, for unknown names, without a clip or
/// with sound off are dropped silently.
class SoundSystem final : public engine::Component {
 public:
  static constexpr std::string_view SoundPrefsKey = "Sound_Enabled";
  static constexpr std::string_view MusicPrefsKey = "Music_Enabled";

  static inline const Notification<bool> SoundStateUpdated;
  static inline const Notification<bool> MusicStateUpdated;

  /// The stored switches, on only when they hold exactly 1 (absent: on).
  static bool SoundEnabledPersistent();
  static void SetSoundEnabledPersistent(bool on);
  static bool MusicEnabledPersistent();
  static void SetMusicEnabledPersistent(bool on);

  static void DeclareFields(engine::FieldList<SoundSystem>& fields);

  void PlaySoundFx(std::string_view name);
  void PlaySoundFx(const engine::AudioClip* clip, float volume);
  /// The new sound object; null when nothing was played.
  SoundFx* PlaySoundFxReturn(const engine::AudioClip* clip, float volume);
  void PlayLoopFx(std::string_view name);
  /// Starts a loop under `key` unless one runs; sound off stops new loops, not running ones.
  void PlayLoop(const engine::AudioClip* clip, std::string_view key, float volume);
  void StopLoop(std::string_view key);
  void PlayNotRepeatSoundFx(std::string_view name);
  void PLayNotPlaying(std::string_view name);
  /// Plays the name once and calls `action` when that play has ended, or at
  /// once when nothing plays.
  void PlayEndAction(std::string_view name, std::function<void()> action);
  const SoundContainer* GetContainer(std::string_view name) const;

  /// Stores the switch, sets the mixer's "Volume" to 0 dB or -80 dB, raises SoundStateUpdated.
  void SetSoundEnabled(bool on);
  /// Raises MusicStateUpdated; stores nothing.
  void SetMusicEnabled(bool on);

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Choice {
    const SoundContainer* container;
    const engine::AudioClip* clip;
  };
  using SoundFxByName = std::map<std::string, engine::Handle<SoundFx>, std::less<>>;
  // A container inside a SoundConfig, by handle: it goes with its asset.
  struct ContainerRef {
    engine::Handle<const SoundConfig> config;
    std::size_t index;
    const SoundContainer* Get() const;
  };

  void BuildRegistry();
  std::optional<Choice> ChooseClip(std::string_view name) const;
  SoundFx* CreateSoundFx();

  // Authored.
  bool _audioMixer = true;  // whether the switch drives the world's audio mixer
  engine::Handle<const engine::Template> _prefab;  // its root holds the SoundFx
  std::vector<engine::Handle<const SoundConfig>> _collections;

  SoundFxByName PlayingClips;
  SoundFxByName FxLoop;
  std::map<std::string, std::vector<ContainerRef>, std::less<>> _nameToSoundList;
  bool _isInit = false;
};

}  // namespace game
